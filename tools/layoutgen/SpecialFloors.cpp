/*
 * Draws the fixed special floors, one recipe function per layout. A recipe creates a FloorPlan
 * with a fixed seed and size, builds the shell, then adds its set pieces and marks their tiles.
 * Only then does it look for space for the stairs, and it furnishes last, so both steps work
 * around what the plan already holds. Close ends each recipe with the connectivity check, the
 * ceiling and Finish. Nothing here tries another seed: a plan that fails throws, and the recipe or
 * its seed has to be changed.
 */
#include "tools/layoutgen/SpecialFloors.h"

#include <cmath>
#include <stdexcept>

#include "tools/layoutgen/FloorPlan.h"
#include "tools/layoutgen/Furnisher.h"
#include "tools/layoutgen/OddFloors.h"
#include "tools/layoutgen/Sculpture.h"
#include "tools/layoutgen/Slots.h"
#include "tools/layoutgen/Stairwell.h"

namespace tools {
namespace {

using S = Spot;

// The bounds are inclusive and leave out the outer wall ring, so a plan 20 cells wide gives x from
// 1 to 18.
Room Inside(const FloorPlan& plan) { return {1, 1, plan.Width() - 2, plan.Depth() - 2, ""}; }

// Must come last in a recipe, since the check has to see the tiles taken by set pieces, stairs and
// furniture alike.
LayoutSource Close(FloorPlan& plan) {
    if (!plan.WalkableConnected())
        throw std::runtime_error(plan.out.name + ": the floor is cut in two (seed " +
                                 std::to_string(plan.out.seed) + ")");
    plan.BuildCeiling();
    return plan.Finish();
}

// PlaceStairs gives up after 60 random tries. These recipes have no next seed to turn to, so that
// result becomes an error naming the floor and seed.
void NeedStairs(FloorPlan& plan) {
    if (!PlaceStairs(plan))
        throw std::runtime_error(plan.out.name + ": no space for the stairs (seed " +
                                 std::to_string(plan.out.seed) + ")");
}

// Ground floor: a lobby with a double entrance door, tall windows and a reception.
LayoutSource Hall() {
    FloorPlan plan("hall", "hall", 1001, 20, 20, 6);
    plan.BuildShell();
    int mid = plan.Width() / 2;
    // Opens a two-cell gap in the front wall up to level 2. With a width of 20, mid is 10 and the
    // gap lies at x = 9 and 10; wall cells from level 3 up stay as a lintel.
    std::erase_if(plan.out.floor.layout.outerWalls, [mid](const SourceCell& c) {
        return c.z == 0 && (c.x == mid - 1 || c.x == mid) && c.y <= 2;
    });
    // One door goes into each cell of the gap, at level 1 and z = 0, so these x values must match
    // the ones erased above.
    for (int x : {mid - 1, mid}) {
        plan.out.floor.layout.doors.push_back({DOOR, x, 1, 0, 0});
        if (plan.IsOpen(x, 1)) plan.Set(x, 1, Tile::RESERVED);
    }
    plan.AddWindows(2, 2);
    // A carpet runs from the entrance into the lobby between two potted plants.
    for (int z = 1; z <= 6; ++z)
        for (int x : {mid - 1, mid}) {
            plan.AddFurniture(RUG, x, 1, z, 90);
            // The carpet is marked PASSABLE, while the plants beside it are BLOCKED: people walk
            // over the one and around the other.
            plan.Set(x, z, Tile::PASSABLE);
        }
    for (int x : {mid - 2, mid + 1}) {
        plan.AddFurniture(PLANT, x, 1, 1, 90);
        plan.Set(x, 1, Tile::BLOCKED);
    }
    // A flight has Height() - 2 steps and a landing in front, each two cells wide. At height 6
    // that is 4 steps, so it needs a free strip of 5 by 2 cells, which is hard to find once
    // furniture stands along the walls.
    NeedStairs(plan);
    FurnishRoom(plan, Inside(plan),
                {"lobby", FLOOR, {{COUNTER, 2, S::WALL, "computer"}, {SOFA, 2, S::WALL}, {PLANT, 2, S::CORNER},
                                  {TABLE, 1, S::TABLE_SET}, {PLANT, 1, S::WALL}, {LAMP, 1, S::WALL},
                                  {PAINTING, 2, S::HIGH}, {RUG, 1, S::CENTRE}}, 3});
    return Close(plan);
}

// Treasure room with the golden chest on a carpet in the middle.
LayoutSource BonusChest() {
    FloorPlan plan("bonus_chest", "bonus_chest", 2001, 16, 16, 5);
    plan.BuildShell();
    plan.AddWindows(3, 1);
    int c = 8;
    // The patch reaches 2 cells to each side of the centre, so it covers 5 by 5 cells, from 6 to
    // 10 both ways. The function gives -1 for cells outside the pattern.
    Sculpture{plan}.Mosaic([c](int x, int z) -> int { return std::abs(x - c) <= 2 && std::abs(z - c) <= 2 ? FLOOR_ROOM : -1; });
    plan.AddBonus(GOLDEN_CHEST, c, 1, c, 0);
    plan.Set(c, c, Tile::BLOCKED);
    // The four pedestals stand on the corner cells of the patch, (6, 6) to (10, 10), so these
    // offsets go with the 2 in the mosaic test.
    for (int dx : {-2, 2})
        for (int dz : {-2, 2}) {
            plan.AddFurniture(PEDESTAL, c + dx, 1, c + dz, 0);
            plan.Set(c + dx, c + dz, Tile::BLOCKED);
        }
    NeedStairs(plan);
    FurnishRoom(plan, Inside(plan), {"treasury", FLOOR, {{GOLD_PILE, 4, S::CORNER}, {LAMP, 2, S::WALL},
                                                         {PAINTING, 2, S::HIGH}}, 1});
    return Close(plan);
}

// A caged cat over a floor of glowing cracks.
LayoutSource HellJailedCat() {
    FloorPlan plan("hell_jailed_cat", "hell_jailed_cat", 2101, 16, 16, 5);
    plan.BuildShell();
    plan.AddWindows(4, 1);
    // The cracks draw from their own generator, not from plan.rng, so changing the pattern does
    // not shift the random numbers used for the stairs.
    SplitMix noise(2102);
    // Every call draws one number, so about 22 cells in 100 become cracks.
    Sculpture{plan}.Mosaic([&noise](int, int) -> int { return noise.Chance(22) ? PIXEL_0 : -1; });
    int c = 8;
    plan.AddBonus(CAT_CAGE, c, 1, c, 0);
    plan.Set(c, c, Tile::BLOCKED);
    NeedStairs(plan);
    FurnishRoom(plan, Inside(plan), {"dungeon", FLOOR, {{CAULDRON, 2, S::CENTRE}, {BARREL, 3, S::CORNER},
                                                        {LAMP, 4, S::WALL}}, 1});
    return Close(plan);
}

// Twelve portal frames around a pool of void, three on each side.
LayoutSource EndPortal() {
    FloorPlan plan("end_portal", "end_portal", 2201, 18, 18, 5);
    plan.BuildShell();
    plan.AddWindows(4, 1);
    int c = 9;
    Sculpture{plan}.Mosaic([c](int x, int z) -> int { return std::abs(x - c) <= 1 && std::abs(z - c) <= 1 ? PIXEL_0 : -1; });
    // Blocks the same 3 by 3 cells the mosaic has just coloured, 8 to 10 both ways, so nobody
    // walks on the pool.
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) plan.Set(c + dx, c + dz, Tile::BLOCKED);
    // Each pass puts one frame on each of the four sides, at distance 2 from the centre and facing
    // the pool. For k = -1 these are (8, 7), (11, 8), (10, 11) and (7, 10). The corners of the
    // ring, such as (7, 7), get no frame.
    for (int k = -1; k <= 1; ++k) {
        plan.AddBonus(PORTAL_FRAME, c + k, 1, c - 2, FacingToward(0, 0, 0, 1));
        plan.AddBonus(PORTAL_FRAME, c + 2, 1, c + k, FacingToward(0, 0, -1, 0));
        plan.AddBonus(PORTAL_FRAME, c - k, 1, c + 2, FacingToward(0, 0, 0, -1));
        plan.AddBonus(PORTAL_FRAME, c - 2, 1, c - k, FacingToward(0, 0, 1, 0));
    }
    // Reads the positions back from the bonus list, so it has to run after the frames are added.
    for (const SourceCell& f : plan.out.floor.layout.bonus) plan.Set(f.x, f.z, Tile::BLOCKED);
    Sculpture pillars{plan};
    // The pillars stand at 3 and 14 both ways and fill levels 1 to 3, ending under the top level
    // 4.
    for (int x : {3, plan.Width() - 4})
        for (int z : {3, plan.Depth() - 4})
            for (int y = 1; y < plan.Height() - 1; ++y) pillars.Cube(PIXEL_1, x, y, z);
    NeedStairs(plan);
    FurnishRoom(plan, Inside(plan), {"shrine", FLOOR, {{LAMP, 4, S::WALL}, {BARREL, 2, S::CORNER}}, 1});
    return Close(plan);
}

// An observation deck: glass all round between pillars, benches and plants.
LayoutSource Viewpoint() {
    FloorPlan plan("viewpoint", "viewpoint", 2301, 18, 18, 5);
    plan.BuildShell();
    int top = plan.Height() - 1;
    for (SourceCell& cell : plan.out.floor.layout.outerWalls) {
        // Position along the wall: z on the two side walls, x on the front and back.
        int along = (cell.x == 0 || cell.x == plan.Width() - 1) ? cell.z : cell.x;
        // Every fourth column stays solid, at 1, 5, 9, 13 and 17, and so does any trim cell.
        // Between them only levels 2 and 3 turn to glass, which leaves a solid sill and top row.
        bool pillar = cell.id == WALL_TRIM || along % 4 == 1;
        if (!pillar && cell.y > 1 && cell.y < top) plan.MakeWindow(cell);
    }
    NeedStairs(plan);
    FurnishRoom(plan, Inside(plan), {"deck", FLOOR, {{SOFA, 4, S::WALL}, {PLANT, 4, S::CORNER},
                                                     {PLANT, 2, S::WALL}, {TABLE, 2, S::TABLE_SET},
                                                     {LAMP, 2, S::CENTRE}}, 2});
    return Close(plan);
}

// A garden with a round pond; the duck girl waits on its shore.
LayoutSource Duck() {
    FloorPlan plan("duck", "duck", 2401, 16, 16, 5);
    plan.BuildShell();
    plan.AddWindows(3, 1);
    // The middle of 16 cells numbered 0 to 15 lies between cells 7 and 8, hence the half.
    double c = 7.5;
    Sculpture{plan}.Mosaic([c](int x, int z) -> int { return std::hypot(x - c, z - c) <= 3.6 ? PIXEL_0 : -1; });
    // Uses the same distance test as the mosaic. The two must change together, or the blocked
    // cells no longer match the pond that is drawn.
    for (int z = 1; z < plan.Depth() - 1; ++z)
        for (int x = 1; x < plan.Width() - 1; ++x)
            if (std::hypot(x - c, z - c) <= 3.6) plan.Set(x, z, Tile::BLOCKED);
    // At x = 7 the pond covers z = 4 to 11, so z = 3 is the shore cell right beside it. The target
    // (7, 8) turns her toward the water.
    plan.AddBonus(NPC, 7, 1, 3, FacingToward(7, 3, 7, 8));
    plan.Set(7, 3, Tile::BLOCKED);
    NeedStairs(plan);
    FurnishRoom(plan, Inside(plan), {"garden", FLOOR, {{PLANT, 8, S::WALL}, {SOFA, 2, S::WALL},
                                                       {LAMP, 2, S::CORNER}, {CROP, 4, S::CENTRE}}, 1});
    return Close(plan);
}

} // namespace

std::vector<CatalogueEntry> SpecialFloors() {
    // The entries hold the functions themselves, so no floor is built until an entry's generate is
    // called.
    std::vector<CatalogueEntry> entries = {
        {"hall", Hall},
        {"bonus_chest", BonusChest},
        {"hell_jailed_cat", HellJailedCat},
        {"end_portal", EndPortal},
        {"viewpoint", Viewpoint},
        {"duck", Duck},
    };
    // The odd floors follow the six recipes above, and their entries are moved rather than copied.
    for (CatalogueEntry& odd : OddFloors()) entries.push_back(std::move(odd));
    return entries;
}

} // namespace tools
