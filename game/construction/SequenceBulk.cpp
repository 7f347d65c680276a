// Placing many blocks at once, floor after floor, without drop-in: time away and instant floors.
#include <algorithm>

#include "game/construction/BlockWorldEvents.h"
#include "game/construction/LevelEvents.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"

namespace game {

namespace {

// The blocks of a count estimated to fall into later floors, in whole floors.
int LaterFloorsBlocks(int nextLevelsCount, int beyondThisFloor, int count) {
    // The division drops a started floor: 2500 blocks beyond this floor with 3 floors queued give
    // 2 floors, so 2400. Below -1200 the result turns negative, which makes the callers'
    // comparisons come out true.
    int floors = std::min(nextLevelsCount, beyondThisFloor / Sequence::BULK_FLOOR_BLOCKS);
    return std::min(floors * Sequence::BULK_FLOOR_BLOCKS, count);
}

}  // namespace

// The used-up stream gives way to the next floor the caller supplies; false when none is left.
bool Sequence::StartBulkFloor(const BulkCallbacks& callbacks) {
    std::shared_ptr<FloorSettings> look = callbacks.getNext ? callbacks.getNext() : nullptr;
    if (!look) return false;
    // Holding a share keeps the former floor alive after the generator moves on, as both the new
    // stream and the row count below are taken from it.
    std::shared_ptr<FloorType> below = map_.cur;
    look->isRandDelta = true;
    std::shared_ptr<FloorType> floor = map_.PrepareNextLevelSync(look);
    floorsHistory.push_back(look);
    sequence = MapGenerator::RegenerateSequence(*floor, below.get());
    isPreparing = false;
    if (levels) levels->UpdateProfit(floor->npcCount, floor->index);
    index = 0;
    // The same row bookkeeping as in SwapLevels, so AddToReady can trim floors placed in bulk
    // exactly like built ones.
    int rows = below ? below->size.y - 1 : 0;
    levelsHeights.push_back(rows);
    offset += rows;
    // As when a floor starts in building: its footprint is inside from its level 0 up, which the
    // next floor's offset search and the bakes rely on.
    FillInnerCurrent();
    return true;
}

void Sequence::PlaceBulkBlock(bool objects, bool characters, const BulkCallbacks& callbacks) {
    BlockInfo block = (*sequence)[index];
    if (block.block && block.block->type == BlockModelType::NPC && callbacks.npc) callbacks.npc();
    // Must be set before AddToReady, which passes this level less one to Trim as the finished
    // floor's number.
    if (block.mask & BlockOrderMask::FIRST_OF_THE_FLOOR) block.level = levels ? levels->LevelsCount() : 0;
    block.offset = offset;
    if (objects && world) world->CreateBlockWithoutFall(block, characters);
    AddToReady(block, nullptr, true);
    // Advanced only after the block is recorded, so the start and end callbacks find index already
    // past it.
    ++index;
    if ((block.mask & BlockOrderMask::FIRST) && callbacks.startedFloor) callbacks.startedFloor();
    if ((block.mask & BlockOrderMask::LAST) && callbacks.finishedFloor) callbacks.finishedFloor();
}

void Sequence::EndBulk(int placed) {
    if (placed < 1) return;
    if (levels && map_.cur) {
        ResourcesController* data = map_.resources ? map_.resources : Controller::resources;
        int type = data ? data->GetIndexByLayoutName(map_.cur->settings->layoutName) : 0;
        levels->DrawnFloors(GetSequenceLength(), index, type);
    }
    // The count may have ended exactly on a floor's last block, and then the next floor has to be
    // prepared here.
    CheckForNext();
}

void Sequence::DrawCount(int count, int nextLevelsCount, const BulkCallbacks& callbacks) {
    if (!sequence || !map_.cur) return;
    int length = GetSequenceLength();
    // With 1200 blocks left here, ceilCount 200, count 5000 and 3 floors queued, 3800 lie beyond
    // this floor and later is 3600. Since left is 1400, neither 1400 nor 2600 exceeds it, so this
    // floor gets no objects or characters.
    int later = LaterFloorsBlocks(nextLevelsCount, count + index - length, count);
    int left = length - index + map_.cur->ceilCount;
    bool objects = left + BULK_FLOOR_BLOCKS > later;
    bool characters = left > later;
    if (count > 0 && index == 0 && levels) levels->FirstBlockOfTheFloor();
    if (count <= 0) return;
    int placed = 0, reported = 0;
    auto report = [&] {
        // Sends only the blocks added since the last report, so the caller can sum the numbers.
        if (placed > reported && callbacks.blocksCount) callbacks.blocksCount(placed - reported);
        reported = placed;
    };
    while (placed < count) {
        if (!HasNext()) {
            // Reported before the next floor is requested, so the caller has counted the finished
            // floor's blocks by the time getNext runs.
            report();
            if (!StartBulkFloor(callbacks)) break;
            --nextLevelsCount;
            length = GetSequenceLength();
            int rest = count - placed;
            // Estimated anew for each floor from what is still to be placed, so objects and then
            // characters switch on as the end comes near.
            later = LaterFloorsBlocks(nextLevelsCount, rest - length, rest);
            int ahead = map_.cur->ceilCount + length;
            characters = ahead > later;
            objects = ahead + BULK_FLOOR_BLOCKS > later;
            if (characters && world) world->SetupNpcController();
        }
        PlaceBulkBlock(objects, characters, callbacks);
        ++placed;
    }
    report();
    EndBulk(placed);
}

void Sequence::DrawFloorsCount(int count, const BulkCallbacks& callbacks) {
    if (!sequence || !map_.cur) return;
    bool objects = count < 2;
    if (count >= 1 && index == 0 && levels) levels->FirstBlockOfTheFloor();
    if (count < 0) return;
    int placed = 0, reported = 0;
    auto report = [&] {
        if (placed > reported && callbacks.blocksCount) callbacks.blocksCount(placed - reported);
        reported = placed;
    };
    while (true) {
        if (!HasNext()) {
            --count;
            report();
            // The count is tested first because StartBulkFloor takes a floor from the caller's
            // queue. With count 2 the current floor is finished without objects, two more are
            // placed with them, and the loop ends at -1.
            if (count < 0 || !StartBulkFloor(callbacks)) break;
            objects = count < 2;
            if (count <= 1 && world) world->SetupNpcController();
        }
        PlaceBulkBlock(objects, objects, callbacks);
        ++placed;
    }
    EndBulk(placed);
}

}  // namespace game
