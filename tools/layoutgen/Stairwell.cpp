#include "tools/layoutgen/Stairwell.h"

#include "tools/layoutgen/Slots.h"

namespace tools {
namespace {

struct Flight {
    int x = 0;   // first step
    int z = 0;
    int dx = 0;  // climbing direction
    int dz = 0;
    int wx = 0;  // second lane
    int wz = 0;
};

bool Fits(const FloorPlan& plan, const Flight& f, int steps) {
    for (int k = -1; k < steps; ++k)
        for (int lane = 0; lane < 2; ++lane) {
            int x = f.x + k * f.dx + lane * f.wx, z = f.z + k * f.dz + lane * f.wz;
            if (!plan.IsOpen(x, z)) return false;  // k = -1 is the landing in front
        }
    return true;
}

void Build(FloorPlan& plan, const Flight& f, int steps) {
    int top = plan.Height() - 1;
    int d = TurnPlusXToward(f.dx, f.dz);
    for (int k = 0; k < steps; ++k)
        for (int lane = 0; lane < 2; ++lane) {
            int x = f.x + k * f.dx + lane * f.wx, z = f.z + k * f.dz + lane * f.wz;
            plan.Set(x, z, Tile::STAIRS);
            // Stairs levels count down from the floor's top level; each step stands on a solid
            // column of the inner-wall block, so the flight does not float.
            for (int level = 1; level <= k; ++level)
                plan.out.floor.layout.stairs.push_back({INNER_WALL, x, level - top, z});
            plan.out.floor.layout.stairs.push_back({STAIRS, x, (k + 1) - top, z, d});
        }
    for (int lane = 0; lane < 2; ++lane)
        plan.Set(f.x - f.dx + lane * f.wx, f.z - f.dz + lane * f.wz, Tile::RESERVED);
}

} // namespace

bool PlaceStairs(FloorPlan& plan) {
    int steps = plan.Height() - 2;
    std::vector<Room> rooms = plan.rooms;
    if (rooms.empty()) rooms.push_back({1, 1, plan.Width() - 2, plan.Depth() - 2, ""});
    for (int attempt = 0; attempt < 60; ++attempt) {
        const Room& r = rooms[static_cast<size_t>(plan.rng.Range(0, static_cast<int>(rooms.size())))];
        Flight f;
        // Run along one of the room's four walls, hugging it.
        switch (plan.rng.Range(0, 4)) {
        case 0: f = {r.x0 + 1 + plan.rng.Range(0, r.Width()), r.z0, 1, 0, 0, 1}; break;
        case 1: f = {r.x1 - 1 - plan.rng.Range(0, r.Width()), r.z1, -1, 0, 0, -1}; break;
        case 2: f = {r.x0, r.z0 + 1 + plan.rng.Range(0, r.Depth()), 0, 1, 1, 0}; break;
        default: f = {r.x1, r.z1 - 1 - plan.rng.Range(0, r.Depth()), 0, -1, -1, 0}; break;
        }
        if (!Fits(plan, f, steps)) continue;
        size_t before = plan.out.floor.layout.stairs.size();
        Build(plan, f, steps);
        if (plan.WalkableConnected()) return true;
        // Undo: the flight cut the room in two.
        for (auto it = plan.out.floor.layout.stairs.begin() + static_cast<long>(before); it != plan.out.floor.layout.stairs.end(); ++it)
            plan.Set(it->x, it->z, Tile::OPEN);
        for (int lane = 0; lane < 2; ++lane)
            plan.Set(f.x - f.dx + lane * f.wx, f.z - f.dz + lane * f.wz, Tile::OPEN);
        plan.out.floor.layout.stairs.resize(before);
    }
    return false;
}

} // namespace tools
