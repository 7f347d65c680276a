/*
 * Holds a floor as a grid of tile kinds and turns it into the cells of a layout source. The grid
 * comes first: the constructor marks the outer ring, and CutCorner can take away a corner and mark
 * the ring again. BuildShell then raises walls from that ring, and AddWindows changes some of
 * those wall cells, so it has to run after BuildShell. Finish adds the inner floor last and
 * returns the result. The facing functions at the end read the same grid to choose rotations in
 * quarter turns.
 */
#include "tools/layoutgen/FloorPlan.h"

#include <stdexcept>

#include "tools/layoutgen/Slots.h"

namespace tools {

FloorPlan::FloorPlan(const std::string& name, const std::string& recipe, uint64_t seed, int width,
                     int depth, int height)
    : rng(seed), floorSlot(static_cast<size_t>(width * depth), FLOOR),
      tiles(static_cast<size_t>(width * depth), Tile::OPEN) {
    if (width < 5 || depth < 5 || width > 30 || depth > 30 || height < 4 || height > 19)
        throw std::runtime_error(name + ": size " + std::to_string(width) + "x" +
                                 std::to_string(height) + "x" + std::to_string(depth) +
                                 " is outside 5..30 by 4..19 by 5..30");
    out.name = name;
    out.recipe = recipe;
    out.seed = seed;
    out.floor.size.x = width;
    out.floor.size.y = height;
    out.floor.size.z = depth;
    out.floor.walls = {WALL, WALL_TRIM};
    // All cells are still open here, so this turns the grid's outermost cells into the ring.
    MarkRing();
}

bool FloorPlan::IsExposed(int x, int z) const { return !Inside(x, z) || At(x, z) == Tile::VOID; }

// A cell joins the ring when any of its eight neighbours is exposed; the diagonals are needed to
// close the ring at the inner corner of an L. Any kind except VOID is overwritten, and existing
// ring cells are never reopened. Marking in place is fine because OUTER does not count as exposed.
void FloorPlan::MarkRing() {
    for (int z = 0; z < Depth(); ++z)
        for (int x = 0; x < Width(); ++x) {
            if (At(x, z) == Tile::VOID) continue;
            bool edge = false;
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx) edge = edge || IsExposed(x + dx, z + dz);
            if (edge) Set(x, z, Tile::OUTER);
        }
}

// Bit 0 of corner picks the high x side and bit 1 the high z side. On an 18 by 16 floor, corner 3
// with size 7 by 6 empties x 11..17 and z 10..15, and cell (10, 9) becomes the inner corner.
void FloorPlan::CutCorner(int corner, int w, int d) {
    int x0 = (corner & 1) ? Width() - w : 0, z0 = (corner & 2) ? Depth() - d : 0;
    for (int z = z0; z < z0 + d; ++z)
        for (int x = x0; x < x0 + w; ++x) Set(x, z, Tile::VOID);
    MarkRing();
}

// A ring cell where the wall turns: open to the outside along both axes, or only diagonally
// (the inner corner of an L).
bool FloorPlan::IsCorner(int x, int z) const {
    // Holds for ring cells only: an inner cell is exposed along neither axis and would count as a
    // corner too.
    bool ex = IsExposed(x - 1, z) || IsExposed(x + 1, z), ez = IsExposed(x, z - 1) || IsExposed(x, z + 1);
    return ex == ez;
}

bool FloorPlan::IsWalkable(int x, int z) const {
    if (!Inside(x, z)) return false;
    Tile t = At(x, z);
    return t == Tile::OPEN || t == Tile::DOOR || t == Tile::PASSABLE || t == Tile::RESERVED;
}

bool FloorPlan::IsWallLike(int x, int z) const {
    if (!Inside(x, z)) return false;
    Tile t = At(x, z);
    return t == Tile::OUTER || t == Tile::WALL;
}

// Flood fill in four directions from the first walkable cell, compared with the count of all
// walkable cells. A floor with none counts as connected, since 0 equals 0.
bool FloorPlan::WalkableConnected() const {
    std::vector<char> seen(tiles.size(), 0);
    std::vector<int> stack;
    int total = 0;
    for (int z = 0; z < Depth(); ++z)
        for (int x = 0; x < Width(); ++x)
            if (IsWalkable(x, z)) {
                ++total;
                // Nothing is popped during this scan, so only the first walkable cell becomes a
                // start.
                if (stack.empty() && !seen[Index(x, z)]) {
                    stack.push_back(Index(x, z));
                    seen[Index(x, z)] = 1;
                }
            }
    int reached = 0;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!stack.empty()) {
        int at = stack.back();
        stack.pop_back();
        ++reached;
        int x = at % Width(), z = at / Width();
        for (const auto& s : steps) {
            int nx = x + s[0], nz = z + s[1];
            if (IsWalkable(nx, nz) && !seen[Index(nx, nz)]) {
                // Marked when pushed, not when popped, so a cell reached from two sides is counted
                // once.
                seen[Index(nx, nz)] = 1;
                stack.push_back(Index(nx, nz));
            }
        }
    }
    return reached == total;
}

// The ring's floor cells are laid here and Finish leaves them out. Corner columns and the top row
// get the trim.
void FloorPlan::BuildShell() {
    int top = Height() - 1;
    for (int z = 0; z < Depth(); ++z)
        for (int x = 0; x < Width(); ++x) {
            if (At(x, z) != Tile::OUTER) continue;
            bool corner = IsCorner(x, z);
            out.floor.layout.floor.push_back({corner ? WALL_TRIM : WALL, x, 0, z});
            for (int y = 1; y <= top; ++y)
                out.floor.layout.outerWalls.push_back({(corner || y == top) ? WALL_TRIM : WALL, x, y, z});
        }
}

void FloorPlan::AddWindows(int spacing, int rows) {
    int top = Height() - 1;
    for (SourceCell& cell : out.floor.layout.outerWalls) {
        int x = cell.x, z = cell.z;
        // Windows start at y = 2 and stay below the trim: with height 6 and two rows they fill y 2
        // and 3.
        if (IsCorner(x, z) || cell.y < 2 || cell.y >= top || cell.y >= 2 + rows) continue;
        // Along a wall facing x the wall runs along z, and the other way round.
        bool facesX = IsExposed(x - 1, z) || IsExposed(x + 1, z);
        // (sx, sz) is one step along the wall; swapped, it is one step across it. The spacing
        // counts from the grid's origin, so 3 on a wall 12 long allows 3, 6 and 9.
        int along = facesX ? z : x, sx = facesX ? 0 : 1, sz = facesX ? 1 : 0;
        if (along % spacing != 0) continue;
        // Keep a plain wall cell between a window and a corner, and where an inner wall meets the
        // ring, which would show through the glass.
        bool clear = true;
        for (int k : {-1, 1}) {
            int nx = x + k * sx, nz = z + k * sz;
            clear = clear && Inside(nx, nz) && At(nx, nz) == Tile::OUTER && !IsCorner(nx, nz);
        }
        for (int k : {-1, 1})
            clear = clear && !(Inside(x + k * sz, z + k * sx) && At(x + k * sz, z + k * sx) == Tile::WALL);
        if (clear) MakeWindow(cell);
    }
}

void FloorPlan::MakeWindow(SourceCell& cell) const {
    cell.id = WINDOW;
    cell.d = FacingOutOfWall(*this, cell.x, cell.z);
}

// Stairs stay open above, and ring cells already have a wall cell at this height.
void FloorPlan::BuildCeiling() {
    int top = Height() - 1;
    for (int z = 1; z < Depth() - 1; ++z)
        for (int x = 1; x < Width() - 1; ++x)
            if (At(x, z) != Tile::STAIRS && At(x, z) != Tile::OUTER && At(x, z) != Tile::VOID)
                out.floor.layout.ceiling.push_back({CEILING, x, top, z});
}

// Room bounds are inclusive. Only cells still on the default slot change, so an earlier choice
// wins where rooms overlap.
void FloorPlan::SetFloorSlot(const Room& room, int slot) {
    for (int z = room.z0; z <= room.z1; ++z)
        for (int x = room.x0; x <= room.x1; ++x)
            if (floorSlot[Index(x, z)] == FLOOR) floorSlot[Index(x, z)] = slot;
}

void FloorPlan::AddFurniture(int slot, int x, int y, int z, int d, const std::string& item) {
    SourceCell cell{slot, x, y, z, d};
    if (!item.empty()) cell.i = item;
    out.floor.layout.furniture.push_back(cell);
}

void FloorPlan::AddBonus(int slot, int x, int y, int z, int d) {
    out.floor.layout.bonus.push_back({slot, x, y, z, d});
}

// Call once, after the rooms have set their slots: the tiles are appended to the plan's own
// output, so a second call would add them again.
LayoutSource FloorPlan::Finish() {
    // Inner floor tiles go in last so each takes the slot its room chose.
    for (int z = 1; z < Depth() - 1; ++z)
        for (int x = 1; x < Width() - 1; ++x) {
            Tile t = At(x, z);
            if (t == Tile::OUTER || t == Tile::VOID) continue;
            out.floor.layout.floor.push_back({t == Tile::WALL ? INNER_WALL : floorSlot[Index(x, z)], x, 0, z});
        }
    return out;
}

// Picks the longer axis, and x on a tie: (3, -2) gives 0, (1, -4) gives 90 and (0, 0) gives 0.
int TurnPlusXToward(int dx, int dz) {
    if (dx * dx >= dz * dz) return dx >= 0 ? 0 : 180;
    return dz >= 0 ? 270 : 90;
}

int FacingAwayFromWall(const FloorPlan& plan, int x, int z) {
    // Furniture fronts face -x at rotation 0, so a piece faces (fx, fz) when its +x points away.
    if (plan.IsWallLike(x - 1, z)) return TurnPlusXToward(-1, 0);
    // The order of the tests decides for a piece in a corner: a wall on the -x side wins over the
    // others.
    if (plan.IsWallLike(x, z + 1)) return TurnPlusXToward(0, 1);
    if (plan.IsWallLike(x + 1, z)) return TurnPlusXToward(1, 0);
    if (plan.IsWallLike(x, z - 1)) return TurnPlusXToward(0, -1);
    return 0;
}

// The difference runs from the target to the piece, so the back points away. From (2, 5) toward
// (6, 5), dx is -4, which gives 180 and a front facing +x.
int FacingToward(int x, int z, int tx, int tz) { return TurnPlusXToward(x - tx, z - tz); }

int FacingOutOfWall(const FloorPlan& plan, int x, int z) {
    // The front faces -x at rotation 0, so the back (+x) points into the floor, away from the
    // side that is open to the outside.
    if (plan.IsExposed(x - 1, z)) return TurnPlusXToward(1, 0);
    if (plan.IsExposed(x + 1, z)) return TurnPlusXToward(-1, 0);
    if (plan.IsExposed(x, z - 1)) return TurnPlusXToward(0, 1);
    // Reached when none of the other three sides is exposed, so a wall cell passed in is taken to
    // open toward +z.
    return TurnPlusXToward(0, -1);
}

} // namespace tools
