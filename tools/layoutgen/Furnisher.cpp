/*
 * Fills a room by listing the cells that suit a piece, drawing one of them and writing the piece
 * to the layout's furniture list. The plan's tile grid ties the steps together: a piece at walking
 * height marks its cells, so later pieces find fewer open ones. Pieces go down in the order the
 * room kind lists them, with the character places last on whatever is still open. All draws come
 * from plan.rng, so changing the order of pieces or draws changes the result for a given seed.
 */
#include "tools/layoutgen/Furnisher.h"

#include <algorithm>

#include "tools/layoutgen/Slots.h"

namespace tools {
namespace {

struct Spotted {
    int x = 0;
    int z = 0;
};

// Adds the four answers up to 0 to 4: a cell along a straight wall gives 1, a room corner 2.
// Diagonal neighbours do not count.
int WallNeighbours(const FloorPlan& plan, int x, int z) {
    return plan.IsWallLike(x - 1, z) + plan.IsWallLike(x + 1, z) + plan.IsWallLike(x, z - 1) +
           plan.IsWallLike(x, z + 1);
}

// Looks at the whole 3 by 3 block, diagonals included. Inside must be asked first because At does
// no range check.
bool NextToDoor(const FloorPlan& plan, int x, int z) {
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx)
            if (plan.Inside(x + dx, z + dz) && plan.At(x + dx, z + dz) == Tile::DOOR) return true;
    return false;
}

// A squared distance of 1 means a direct neighbour; a diagonal one gives 1 + 1 = 2 and does not
// count.
bool WindowBehind(const FloorPlan& plan, int x, int z, int level) {
    for (const SourceCell& c : plan.out.floor.layout.outerWalls)
        if (c.id == WINDOW && c.y == level && (c.x - x) * (c.x - x) + (c.z - z) * (c.z - z) == 1)
            return true;
    return false;
}

// Hung pieces leave no mark on the tile grid, so the furniture list is the one place to find them.
bool HasHighPiece(const FloorPlan& plan, int x, int z) {
    for (const SourceCell& c : plan.out.floor.layout.furniture)
        if (c.x == x && c.z == z && c.y == 2) return true;
    return false;
}

bool Suits(const FloorPlan& plan, Spot spot, int x, int z) {
    int walls = WallNeighbours(plan, x, z);
    if (spot == Spot::HIGH) {
        Tile t = plan.At(x, z);
        // Hung pieces may share a cell with something at walking height, so taken and reserved
        // tiles pass here, unlike below.
        bool onFloor = t == Tile::OPEN || t == Tile::BLOCKED || t == Tile::PASSABLE || t == Tile::RESERVED;
        if (walls == 0 || !onFloor || NextToDoor(plan, x, z)) return false;
        return !WindowBehind(plan, x, z, 2) && !HasHighPiece(plan, x, z);
    }
    if (!plan.IsOpen(x, z) || NextToDoor(plan, x, z)) return false;
    switch (spot) {
    case Spot::WALL: return walls == 1;
    case Spot::CORNER: return walls >= 2;
    default: return walls == 0;
    }
}

// Goes row by row in a fixed order, so the same draw picks the same cell again. A table set is
// tested as a centre piece; its chairs look for space later.
std::vector<Spotted> Candidates(const FloorPlan& plan, const Room& room, Spot spot) {
    std::vector<Spotted> found;
    for (int z = room.z0; z <= room.z1; ++z)
        for (int x = room.x0; x <= room.x1; ++x)
            if (Suits(plan, spot == Spot::TABLE_SET ? Spot::CENTRE : spot, x, z)) found.push_back({x, z});
    return found;
}

// Marks the cell taken; a blocking piece that cuts the floor in two is taken back.
bool Take(FloorPlan& plan, int x, int z, bool passable) {
    // The tile is written before the check because WalkableConnected reads the grid. Undoing it
    // sets OPEN, so callers must pass only cells that were open.
    plan.Set(x, z, passable ? Tile::PASSABLE : Tile::BLOCKED);
    if (passable || plan.WalkableConnected()) return true;
    plan.Set(x, z, Tile::OPEN);
    return false;
}

void PlaceChairs(FloorPlan& plan, int tx, int tz) {
    const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& a : around) {
        int x = tx + a[0], z = tz + a[1];
        // The random draw comes last, so it is spent only on cells that could hold a chair. A
        // table ends up with 0 to 4 chairs.
        if (!plan.IsOpen(x, z) || NextToDoor(plan, x, z) || plan.rng.Chance(25)) continue;
        if (Take(plan, x, z, false)) plan.AddFurniture(CHAIR, x, 1, z, FacingToward(x, z, tx, tz));
    }
}

// A free-standing rug covers 2 x 2 cells where the room has them free, so it reads as one rug
// rather than a scatter of single tiles; a room without such a space gets a single cell.
bool PlaceRug(FloorPlan& plan, const Room& room, const Piece& piece) {
    std::vector<Spotted> spots;
    // Each candidate is the low corner of a 2 by 2 square; the other three cells must lie in the
    // room and suit a centre piece too.
    for (const Spotted& s : Candidates(plan, room, Spot::CENTRE)) {
        bool free = true;
        for (int dz = 0; dz <= 1; ++dz)
            for (int dx = 0; dx <= 1; ++dx)
                free = free && s.x + dx <= room.x1 && s.z + dz <= room.z1 && Suits(plan, Spot::CENTRE, s.x + dx, s.z + dz);
        if (free) spots.push_back(s);
    }
    if (spots.empty()) return false;
    Spotted s = spots[static_cast<size_t>(plan.rng.Range(0, static_cast<int>(spots.size())))];
    // One rotation serves all four tiles, so their patterns line up.
    int d = 90 * plan.rng.Range(0, 4);
    for (int dz = 0; dz <= 1; ++dz)
        for (int dx = 0; dx <= 1; ++dx) {
            Take(plan, s.x + dx, s.z + dz, true);
            plan.AddFurniture(piece.slot, s.x + dx, 1, s.z + dz, d, piece.item);
        }
    return true;
}

bool PlaceOne(FloorPlan& plan, const Room& room, const Piece& piece) {
    if (piece.slot == RUG && piece.spot == Spot::CENTRE && PlaceRug(plan, room, piece)) return true;
    std::vector<Spotted> spots = Candidates(plan, room, piece.spot);
    // A refused cell has already left the list, so each candidate is tried at most once and the
    // loop ends.
    while (!spots.empty()) {
        size_t pick = static_cast<size_t>(plan.rng.Range(0, static_cast<int>(spots.size())));
        Spotted s = spots[pick];
        spots.erase(spots.begin() + static_cast<long>(pick));
        // A hung piece skips Take: it blocks nobody, and the tile below keeps its state.
        if (piece.spot == Spot::HIGH) {
            plan.AddFurniture(piece.slot, s.x, 2, s.z, FacingAwayFromWall(plan, s.x, s.z), piece.item);
            return true;
        }
        if (!Take(plan, s.x, s.z, IsPassableSlot(piece.slot))) continue;
        int d = piece.spot == Spot::CENTRE || piece.spot == Spot::TABLE_SET
                    ? 90 * plan.rng.Range(0, 4)
                    : FacingAwayFromWall(plan, s.x, s.z);
        plan.AddFurniture(piece.slot, s.x, 1, s.z, d, piece.item);
        if (piece.spot == Spot::TABLE_SET) PlaceChairs(plan, s.x, s.z);
        return true;
    }
    return false;
}

void PlaceNpcs(FloorPlan& plan, const Room& room, int count) {
    // The limit of 40 tries ends the search in a crowded room, which then gets fewer places than
    // asked for.
    for (int placed = 0, tries = 0; placed < count && tries < 40; ++tries) {
        int x = plan.rng.Range(room.x0, room.x1 + 1), z = plan.rng.Range(room.z0, room.z1 + 1);
        if (!plan.IsOpen(x, z)) continue;
        plan.Set(x, z, Tile::PASSABLE);
        plan.AddFurniture(NPC, x, 1, z, 90 * plan.rng.Range(0, 4));
        ++placed;
    }
}

} // namespace

bool IsPassableSlot(int slot) {
    return slot == NPC || slot == RUG || slot == CROP || slot == PAINTING;
}

void FurnishRoom(FloorPlan& plan, const Room& room, const RoomKind& kind) {
    plan.SetFloorSlot(room, kind.floorSlot);
    // A kind's counts suit a room of about 6 by 6; larger rooms get up to three times as much.
    int scale = std::clamp(room.Area() / 36, 1, 3);
    // A 10 by 8 room has scale 80 / 36 = 2, so a count of 2 becomes 4. A failed PlaceOne leaves
    // the tiles unchanged, so further copies would fail as well and the loop stops.
    for (const Piece& piece : kind.pieces)
        for (int i = 0; i < piece.count * scale; ++i)
            if (!PlaceOne(plan, room, piece)) break;
    PlaceNpcs(plan, room, kind.npcPlaces);
}

} // namespace tools
