#include "tools/layoutgen/RoomSplitter.h"

#include <algorithm>

#include "tools/layoutgen/Slots.h"

namespace tools {
namespace {

// A wall line may not end in front of a door, or the door would open onto the wall's end.
bool EndsAreClear(const FloorPlan& plan, bool alongZ, int line, int from, int to) {
    if (alongZ) return plan.At(line, from - 1) != Tile::DOOR && plan.At(line, to + 1) != Tile::DOOR;
    return plan.At(from - 1, line) != Tile::DOOR && plan.At(to + 1, line) != Tile::DOOR;
}

void BuildWall(FloorPlan& plan, bool alongZ, int line, int from, int to) {
    int door = plan.rng.Range(from, to + 1);
    int top = plan.Height() - 1;
    for (int a = from; a <= to; ++a) {
        int x = alongZ ? line : a, z = alongZ ? a : line;
        if (a == door) {
            plan.Set(x, z, Tile::DOOR);
            // A door leaf lies along its own x axis.
            plan.out.floor.layout.doors.push_back({DOOR, x, 1, z, alongZ ? 90 : 0});
            for (int y = 3; y < top; ++y) plan.out.floor.layout.innerWalls.push_back({INNER_WALL, x, y, z});
            continue;
        }
        plan.Set(x, z, Tile::WALL);
        for (int y = 1; y < top; ++y) plan.out.floor.layout.innerWalls.push_back({INNER_WALL, x, y, z});
    }
    // Keep the cells on both sides of the door free so the way through is never furnished shut.
    int dx = alongZ ? line : door, dz = alongZ ? door : line;
    int ox = alongZ ? 1 : 0, oz = alongZ ? 0 : 1;
    for (int s : {-1, 1})
        if (plan.IsOpen(dx + s * ox, dz + s * oz)) plan.Set(dx + s * ox, dz + s * oz, Tile::RESERVED);
}

// Tries to split the room once; returns false when it is too small or no line fits.
bool SplitOnce(FloorPlan& plan, const Room& room, int minSide, Room& a, Room& b) {
    bool canX = room.Width() >= 2 * minSide + 1, canZ = room.Depth() >= 2 * minSide + 1;
    if (!canX && !canZ) return false;
    bool alongZ = canX && (!canZ || room.Width() > room.Depth() ||
                           (room.Width() == room.Depth() && plan.rng.Chance(50)));
    int lo = (alongZ ? room.x0 : room.z0) + minSide, hi = (alongZ ? room.x1 : room.z1) - minSide;
    for (int attempt = 0; attempt < 8; ++attempt) {
        int line = plan.rng.Range(lo, hi + 1);
        int from = alongZ ? room.z0 : room.x0, to = alongZ ? room.z1 : room.x1;
        bool crossesStairs = false;
        for (int s = from; s <= to; ++s)
            if (plan.At(alongZ ? line : s, alongZ ? s : line) != Tile::OPEN) crossesStairs = true;
        if (crossesStairs || !EndsAreClear(plan, alongZ, line, from, to)) continue;
        BuildWall(plan, alongZ, line, from, to);
        a = b = room;
        if (alongZ) {
            a.x1 = line - 1;
            b.x0 = line + 1;
        } else {
            a.z1 = line - 1;
            b.z0 = line + 1;
        }
        return true;
    }
    return false;
}

} // namespace

void SplitRooms(FloorPlan& plan, int maxRooms, int minSide) {
    std::vector<Room> rooms = {{1, 1, plan.Width() - 2, plan.Depth() - 2, ""}};
    std::vector<Room> done;
    while (!rooms.empty() && static_cast<int>(rooms.size() + done.size()) < maxRooms) {
        // Split the largest room first so rooms come out of similar size.
        auto largest = std::max_element(rooms.begin(), rooms.end(),
                                        [](const Room& l, const Room& r) { return l.Area() < r.Area(); });
        Room room = *largest;
        rooms.erase(largest);
        Room a, b;
        if (SplitOnce(plan, room, minSide, a, b)) {
            rooms.push_back(a);
            rooms.push_back(b);
        } else {
            done.push_back(room);
        }
    }
    done.insert(done.end(), rooms.begin(), rooms.end());
    plan.rooms = done;
}

} // namespace tools
