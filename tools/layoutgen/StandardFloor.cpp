/*
 * Generates ordinary floors from a StandardRecipe by trying one seed after another. Each try
 * builds a fresh plan: rooms first, then stairs, walls, windows and furniture. It yields no result
 * when the stairs do not fit, no character place was found or the walkable area is split. The
 * first try that passes is returned, so the same recipe gives the same floor again.
 */
#include "tools/layoutgen/StandardFloor.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "tools/layoutgen/FloorPlan.h"
#include "tools/layoutgen/RoomSplitter.h"
#include "tools/layoutgen/Slots.h"
#include "tools/layoutgen/Stairwell.h"
#include "tools/layoutgen/Themes.h"

namespace tools {
namespace {

int CountSlot(const LayoutSource& out, int slot) {
    return static_cast<int>(std::count_if(out.floor.layout.furniture.begin(), out.floor.layout.furniture.end(),
                                          [slot](const SourceCell& c) { return c.id == slot; }));
}

// Needs at least one room in the plan, as it uses the first and last of the sorted list.
void FurnishAll(FloorPlan& plan, const StandardRecipe& recipe) {
    const std::vector<RoomKind>& kinds = RoomKindsOfType(recipe.typeIndex);
    std::vector<Room> rooms = plan.rooms;
    // Sorts a copy, largest first, so the order of plan.rooms stays as it was.
    std::sort(rooms.begin(), rooms.end(), [](const Room& a, const Room& b) { return a.Area() > b.Area(); });
    // The largest room gets kind 0. The others cycle through the remaining kinds from a random
    // start: with 4 kinds and a start of 3, the rooms get 0, 3, 1, 2, 3.
    int next = plan.rng.Range(1, static_cast<int>(kinds.size()));
    for (size_t i = 0; i < rooms.size(); ++i) {
        size_t kind = 0;
        if (i > 0 && kinds.size() > 1) {
            kind = static_cast<size_t>(next);
            next = next + 1 < static_cast<int>(kinds.size()) ? next + 1 : 1;
        }
        FurnishRoom(plan, rooms[i], kinds[kind]);
    }
    // The extra chest goes into the smallest room, after that room has its normal furniture.
    if (recipe.chest) FurnishRoom(plan, rooms.back(), {"chest", FLOOR_ROOM, {{CHEST, 1, Spot::WALL}}, 0});
    // Every floor needs a place for its characters: its yield is shared among them.
    if (CountSlot(plan.out, NPC) == 0) FurnishRoom(plan, rooms.front(), {"npc", FLOOR, {}, 1});
}

std::optional<LayoutSource> TryGenerate(const StandardRecipe& recipe, uint64_t seed) {
    FloorPlan plan(recipe.name, "standard", seed, recipe.width, recipe.depth, recipe.height);
    if (recipe.cutCorner >= 0) plan.CutCorner(recipe.cutCorner, recipe.cutWidth, recipe.cutDepth);
    SplitRooms(plan, recipe.rooms, 3);
    // Stairs come before the furniture, while the rooms still have long free strips by the walls.
    if (!PlaceStairs(plan)) return std::nullopt;
    plan.BuildShell();
    plan.AddWindows(recipe.windowSpacing, recipe.windowRows);
    FurnishAll(plan, recipe);
    // PlaceStairs has already checked that the floor is connected, but the furniture added since
    // may have cut it.
    if (CountSlot(plan.out, NPC) == 0 || !plan.WalkableConnected()) return std::nullopt;
    plan.BuildCeiling();
    return plan.Finish();
}

} // namespace

LayoutSource GenerateStandard(const StandardRecipe& recipe) {
    // A recipe seed of 500 tries 500 to 599. Only an empty result moves on; an exception, such as
    // the one for an unknown typeIndex, ends the search at once.
    for (uint64_t seed = recipe.seed; seed < recipe.seed + 100; ++seed)
        if (std::optional<LayoutSource> out = TryGenerate(recipe, seed)) return *out;
    throw std::runtime_error(recipe.name + ": no plan with stairs and a character place in 100 seeds from " +
                             std::to_string(recipe.seed));
}

} // namespace tools
