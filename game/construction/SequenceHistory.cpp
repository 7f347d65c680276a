// The redraw of a saved location from its floor history.
#include <algorithm>

#include "game/construction/BlockWorldEvents.h"
#include "game/construction/LevelEvents.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/services/Analytics.h"

namespace game {

void Sequence::DrawHistory(std::vector<std::shared_ptr<FloorSettings>> floorQueue, int lastFloorCount) {
    floorsHistory = std::move(floorQueue);
    const int count = static_cast<int>(floorsHistory.size());
    if (count == 1) map_.height = 5;
    // Floors below the 42 drawn are only counted; the oldest drawn one is only the base of the next.
    int skipped = count - 2 - visibilityCount;
    if (skipped >= 1 && levels) {
        levels->PlusLevels(skipped);
    } else {
        skipped = std::max(skipped, 0);
    }
    for (int i = skipped; i < count; ++i) {
        bool isLast = i == count - 1;
        // The newest floor counts only once a block of it was handed out.
        if (!(isLast && lastFloorCount == 0) && levels) levels->PlusLevel();
        if (i == count - 3) {
            DrawUnderRecent(floorsHistory[i], i == 0);
        } else {
            Draw(floorsHistory[i], isLast, i == count - 2, lastFloorCount, i == 0);
        }
    }
    if (count == 1 && last) map_.height = last->size.y;
    if (count >= 1 && levels) {
        ResourcesController* data = map_.resources ? map_.resources : Controller::resources;
        int type = data ? data->GetIndexByLayoutName(floorsHistory.back()->layoutName) : 0;
        levels->DrawnFloors(GetSequenceLength(), index, type);
    }
}

void Sequence::Draw(const std::shared_ptr<FloorSettings>& settings, bool isLast, bool nextIsLast, int count,
                    bool isFirst) {
    Analytics::SendCurrentFloor(settings->ToString());
    std::shared_ptr<FloorType> below = last;
    const bool recent = isLast || nextIsLast;
    if (recent) {
        last = map_.PrepareNextLevelSync(settings);
        FillInnerCurrent();
        // As in building, the newest floor's people get its walk map at its closing block (the
        // replay reaches it through AddToReady); until then the people of the floor below walk.
        if (world && (!isLast || !below)) world->SetupNpcController();
        if (levels) levels->UpdateProfit(map_.cur->npcCount, last->index);
        // The build order merges the shared level of the two floors itself, as in building. A
        // second merge is not harmless: it finds the upper tiles already carried into the lower
        // ceiling and opens the ceiling under the upper floor's stairs.
        ReplayStream(below.get(), isLast, nextIsLast, count, nextIsLast);
    } else {
        last = map_.PrepareNextLevelSyncFast(settings);
        map_.height = last->size.y;
        if (below) {
            below->CombineCeilWithNextFloor(*last);
            below->ceiling.ForEach([this](int, const BlockInfo& block) { Store(block, 1); });
        }
        for (const BlockInfo& block : last->Blocks()) DrawInfo(block, false, true);
    }
    if (isLast) return;
    levelsHeights.push_back(last->size.y - 1);
    offset += last->size.y - 1;
    if (nextIsLast) return;
    Trim(false, below != nullptr || isFirst, levels ? levels->LevelsCount() : 0);
}

// The floor below the newest is recorded whole; with `objects` its furniture, doors and people
// are placed too, as building left them: they stay until the newest floor's closing ceiling block
// closes that floor (then they leave with it, as in building). The newest replays its first count
// blocks with their objects, and its closing ceiling block trims and bakes as in building.
void Sequence::ReplayStream(FloorType* below, bool isLast, bool whole, int count, bool objects) {
    sequence = MapGenerator::RegenerateSequence(*last, below);
    index = 0;
    const std::vector<BlockInfo> stream = *sequence;
    const int end = whole ? static_cast<int>(stream.size()) : count;
    for (BlockInfo block : stream) {
        if (index >= end) break;
        ++index;
        const bool closing = (block.mask & BlockOrderMask::FIRST_OF_THE_FLOOR) != 0;
        if (closing) block.level = levels ? levels->LevelsCount() : 0;
        DrawInfo(block, isLast, true);
        if (objects && !isLast && world) {
            block.offset = offset;
            world->CreateBlockWithoutFall(block, true);
        }
        if (closing && !isLast) ReleaseHeldTrim();
        if (isLast && (block.mask & BlockOrderMask::LAST) && !isPreparing) {
            Prepare();
            break;  // the next floor's stream, if any, is current now
        }
    }
    if (!isLast) ReleaseHeldTrim();
}

// The floor under the newest two is recorded from its own stream and placed in full, as it was
// built: its stairwell is meshed when the floor above closes its ceiling, with that floor's
// stairs, and the stairs mesh shows it until the newest floor closes the ceiling in turn. A save
// taken in between must come back with that stairwell, and the fast placement leaves out the
// blocks inside the floor that the stairs mesh shows.
void Sequence::DrawUnderRecent(const std::shared_ptr<FloorSettings>& settings, bool isFirst) {
    Analytics::SendCurrentFloor(settings->ToString());
    std::shared_ptr<FloorType> below = last;
    last = map_.PrepareNextLevelSync(settings);
    FillInnerCurrent();
    ReplayStream(below.get(), false, true, 0, false);
    levelsHeights.push_back(last->size.y - 1);
    offset += last->size.y - 1;
    heldTrim = HeldTrim{below != nullptr || isFirst, levels ? levels->LevelsCount() : 0};
}

void Sequence::ReleaseHeldTrim() {
    if (!heldTrim) return;
    HeldTrim trim = *heldTrim;
    heldTrim.reset();
    Trim(true, trim.createMesh, trim.level);
}

void Sequence::DrawInfo(BlockInfo info, bool isLast, bool allowTrim) {
    if (!info.block) return;
    int row = info.parameters.y + offset;
    if (row < 0) return;
    // Character places are never kept in the window, as in landing.
    if (info.name != "npc") Store(info, row);
    if (!isLast) return;
    info.offset = offset;
    if (world) world->CreateBlockWithoutFall(info, true);
    AddToReady(info, nullptr, allowTrim);
}

Sequence::HistorySnapshot Sequence::SnapshotHistory() const {
    HistorySnapshot snapshot;
    snapshot.floors.reserve(floorsHistory.size());
    for (const auto& floor : floorsHistory) snapshot.floors.push_back(*floor);
    snapshot.index = index;
    return snapshot;
}

}  // namespace game
