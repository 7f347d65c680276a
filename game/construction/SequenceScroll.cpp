// The scroll view of older floors: the floor in view is rebuilt live in the window from its
// history entry, above the top rows of the floor below it, while the baked levels shift so that
// it stands where the floor being built stands; going deeper than the baked levels bakes the
// history floor that comes into range beneath the lowest one.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/construction/BlockWorldEvents.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"

namespace game {

namespace {

bool Has(int mask, int flag) { return (mask & flag) != 0; }

// The floor's tiles kept aside: combining a lower ceiling with it removes some of them.
void SaveFloor(FloorType& floor) {
    Dict& saved = floor.SavedFloor();
    saved.Clear();
    floor.floor.ForEach([&saved](int, const BlockInfo& block) {
        saved.Set(block.parameters.x, block.parameters.z, block);
    });
}
}  // namespace

void Sequence::ClearCubesAndInner(int from, int to) {
    // A step clears at most its floors' height plus two rows; a taller request is cut to the
    // window, which it would otherwise run past.
    if (to > BuildWindow::ROWS) {
        engine::Log::Warning("Scroll view: rows {} to {} asked to be cleared; the window has {}", from, to,
                             BuildWindow::ROWS);
    }
    window.ClearRows(std::max(0, from), std::min(to, BuildWindow::ROWS));
    window.ClearInner();
}

int Sequence::CurrentLevelHeight() const {
    if (shownLevels.current) return shownLevels.current->size.y;
    return map_.cur ? map_.cur->size.y : 0;
}

void Sequence::SetScrolling(bool enabled) {
    if (enabled) return;
    if (map_.cur && map_.cur == map_.forNext) {
        if (shownLevels.previous != map_.cur) {
            map_.forNext = shownLevels.previous;
        } else if (shownLevels.current != map_.cur) {
            map_.forNext = shownLevels.current;
        } else {
            map_.forNext = nullptr;
        }
    }
    maxDrawnFloorHeight = 0;
}

void Sequence::DropUnfinishedFloor() {
    if (sequence) {
        for (int i = 0; i < index && i < static_cast<int>(sequence->size()); ++i) {
            const BlockType& cell = (*sequence)[static_cast<std::size_t>(i)].parameters;
            int row = offset + cell.y;
            if (!BuildWindow::Contains(cell.x, row, cell.z)) continue;
            window.Empty(cell.x, row, cell.z);
            window.UnmarkInner(cell.x, row, cell.z);
        }
    }
    if (world) {
        world->SetMode(GameMode::SCROLL);
        for (int chunk = 4; chunk < 8; ++chunk) world->RedrawChunk(chunk);
    }
    if (!levelsHeights.empty()) {
        offset -= levelsHeights.front();
        levelsHeights.pop_front();
    }
    shownLevels = {};
}

std::shared_ptr<FloorType> Sequence::Placed(const std::shared_ptr<FloorType>& held,
                                            const std::shared_ptr<FloorType>& storage,
                                            const std::shared_ptr<FloorSettings>& settings, bool& reused) {
    reused = held && held->settings == settings;
    if (reused) return held;
    std::shared_ptr<FloorType> placed = map_.PrepareNextLevelSyncNotFast(storage, settings);
    SaveFloor(*placed);
    return placed;
}

void Sequence::RestoreFloor(FloorType& floor) {
    floor.SavedFloor().ForEach([&floor](int, const BlockInfo& block) {
        floor.floor.Set(block.parameters.x, block.parameters.z, block);
    });
}

void Sequence::DrawLowerTop(FloorType& lower, int rowShift, int offsetField, int ceilingRow) {
    const int top = lower.size.y - 2;
    auto place = [&](const BlockInfo& block) {
        if (!block.block || block.parameters.y < top) return;
        BlockInfo shown = block;
        shown.offset = offsetField;
        Store(shown, block.parameters.y + rowShift);
        if (world) world->CreateBlockWithoutFall(shown, false);
    };
    lower.outerWalls.ForEach([&](int, const BlockInfo& block) { place(block); });
    lower.furniture.ForEach([&](int, const BlockInfo& block) {
        if (block.block && block.block->group == BlockGroup::SOLID) place(block);
    });
    lower.ceiling.ForEach([&](int, const BlockInfo& block) { Store(block, ceilingRow); });
}

void Sequence::Draw(const std::shared_ptr<FloorSettings>& previous, const std::shared_ptr<FloorSettings>& current,
                    bool toUp, int count, bool withTrim, bool addCurrentToHistory, bool withPrev,
                    bool withGlobalTranslation) {
    const bool fast = !withTrim || withPrev;
    if (fast && world) world->HideCustomBlocks();
    if (offset >= 2) {
        // The newest floor has begun but the floor below is not closed yet: the window still
        // shows that floor whole, and it is the one this step goes to.
        DropUnfinishedFloor();
        return;
    }
    // The floors held from the last redraw serve as storage; one that shows the wanted floor is
    // taken as it is.
    std::shared_ptr<FloorType> lower, upper;
    bool reused = false;
    if (toUp) {
        if (previous) lower = Placed(shownLevels.current, shownLevels.current, previous, reused);
        upper = Placed(nullptr, shownLevels.previous, current, reused);
    } else {
        upper = Placed(shownLevels.previous, shownLevels.previous, current, reused);
        // The shown floor took the lower slot's object, whether it was reused or placed there.
        if (previous) lower = Placed(nullptr, shownLevels.current, previous, reused);
    }
    last = upper;
    if (addCurrentToHistory) floorsHistory.push_back(current);
    shownLevels = {lower, upper};
    map_.cur = upper;
    ResourcesController* data = map_.resources ? map_.resources : Controller::resources;
    const int type = data ? data->GetIndexByLayoutName(current->layoutName) : 0;
    const int shift = toUp ? 1 - (lower ? lower->size.y : 1) : upper->size.y - 1;
    if (!withTrim) {
        ClearCubesAndInner(0, std::max(upper->size.y, lower ? lower->size.y : 0) + 2);
        if (world) world->TranslateOldLevels(shift, true);
        map_.height = upper->size.y;
        if (lower) {
            RestoreFloor(*upper);
            lower->CombineCeilWithNextFloor(*upper);
            DrawLowerTop(*lower, 2 - lower->size.y, 2 - lower->size.y, 1);
        }
    } else {
        if (!lower) throw std::logic_error("The return to the floor under construction needs the floor below it");
        const int hl = lower->size.y;
        offset = hl;
        levelsHeights.push_back(hl - 1);
        if (withPrev) {
            RestoreFloor(*upper);
            ClearCubesAndInner(std::max(0, hl - 2), hl + 1);
            lower->CombineCeilWithNextFloor(*upper);
            DrawLowerTop(*lower, 1, 1, hl);
        }
        ClearCubesAndInner(offset + 1, maxDrawnFloorHeight + 1);
        if (world) {
            for (int chunk = 0; chunk < 8; ++chunk) world->RedrawChunk(chunk);
        }
    }
    if (world) world->ClearForNewLevel();
    sequence = MapGenerator::RegenerateSequence(*upper, lower.get());
    if (levels && map_.cur) levels->UpdateProfit(map_.cur->npcCount, type);
    const std::vector<BlockInfo> stream = *sequence;
    int placed = 0;
    for (BlockInfo block : stream) {
        if (placed >= count) break;
        ++placed;
        if (Has(block.mask, BlockOrderMask::FIRST_OF_THE_FLOOR)) {
            block.level = levels ? levels->LevelsCount() : 0;
        }
        DrawInfo(block, true, withTrim);
    }
    if (withTrim && lower && lower->ceilCount < placed) {
        // The closing ceiling block trimmed the window: the view is back where building stands.
        map_.height = upper->size.y;
        if (world) world->TranslateOldLevels(shift, false);
    }
    if (withGlobalTranslation && world) world->TranslatePlanesAsOldLevels();
    maxDrawnFloorHeight = std::max(maxDrawnFloorHeight, upper->size.y);
    index = std::min(static_cast<int>(stream.size()), count);
    if (fast && world) world->TurnOffFast();
}

void Sequence::DrawHistorical(const std::shared_ptr<FloorSettings>& previous,
                              const std::shared_ptr<FloorSettings>& current, int level) {
    if (level >= lowestLevel) return;
    std::shared_ptr<FloorType> lower =
        previous ? map_.PrepareNextLevelSyncNotFast(historyLevels.current, previous) : nullptr;
    std::shared_ptr<FloorType> upper = historyLevels.previous && historyLevels.previous->settings == current
                                           ? historyLevels.previous
                                           : map_.PrepareNextLevelSyncNotFast(historyLevels.previous, current);
    historyLevels = {lower, upper};
    const int hu = upper->size.y;
    ClearCubesAndInner(0, hu + 1);
    if (lower) {
        const int hl = lower->size.y;
        lower->ceiling.ForEach([this](int, const BlockInfo& block) {
            window.MarkInner(block.parameters.x, 0, block.parameters.z);
        });
        lower->CombineCeilWithNextFloor(*upper);
        auto top = [&](const Dict& blocks) {
            blocks.ForEach([&](int, const BlockInfo& block) {
                if (block.parameters.y >= hl - 2) Store(block, block.parameters.y + 2 - hl);
            });
        };
        top(lower->ceiling);
        top(lower->outerWalls);
        top(lower->innerWalls);
        top(lower->furniture);
    }
    upper->ceiling.ForEach([&](int, const BlockInfo& block) {
        for (int row = 1; row <= hu - 2; ++row) window.MarkInner(block.parameters.x, row, block.parameters.z);
    });
    for (const Dict* blocks : {&upper->outerWalls, &upper->furniture, &upper->innerWalls, &upper->floor}) {
        blocks->ForEach([&](int, const BlockInfo& block) {
            if (block.parameters.y < hu) Store(block, block.parameters.y + 1);
        });
    }
    lowestLevel = level;
    if (world) world->DrawTwoHistoryFloors(hu - 1, level);
    ClearCubesAndInner(0, hu + 1);
}

}  // namespace game
