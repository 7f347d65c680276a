/*
 * Hands out the blocks of the current floor in order and records them in the window as they land.
 * Control passes through two sides that run out of step: GetNextWith takes blocks from the stream
 * and may already switch to the following floor, while AddToReady later records each landed block
 * by the offset the block carries. The two sides share offset and levelsHeights: SwapLevels adds a
 * floor's rows at the back of the queue, Trim takes them off the front. A location starts with
 * PrepareFirstLevel, which parks its stream, and goes on with StartFirstFloor.
 */
#include "game/construction/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/construction/BlockWorldEvents.h"
#include "game/construction/LevelEvents.h"
#include "game/construction/MapGenerator.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"

namespace game {

namespace {

bool Has(int mask, int flag) {
    return (mask & flag) != 0;
}

// Clears a flag on scope exit, so a failed preparation does not leave the sequence stuck.
class PreparingScope {
public:
    explicit PreparingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~PreparingScope() { flag_ = false; }
    // Not copyable: the first copy to be destroyed would clear the flag while the other still
    // stands for a running preparation.
    PreparingScope(const PreparingScope&) = delete;
    PreparingScope& operator=(const PreparingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

// Gives the generator a plain pointer to this object, so neither may be used through the other
// once it is destroyed.
Sequence::Sequence(MapGenerator& map) : map_(map) {
    map_.sequence = this;
}

engine::Random& Sequence::Rng() const {
    return random ? *random : engine::Random::Shared();
}

BlockInfo Sequence::GetNext() {
    if (!HasNext()) throw std::logic_error("Sequence is empty");
    // Works on a copy, so the entry in the stream keeps its own offset and only the block handed
    // out carries the current one.
    BlockInfo block = (*sequence)[index++];
    block.offset = offset;
    return block;
}

BlockInfo Sequence::GetNextWith() {
    BlockInfo block = GetNext();
    // Asked before the next floor may replace the current one below.
    const FloorType* floor = map_.cur.get();
    const BlockType& cell = block.parameters;
    // The wall test and the wall count are taken into locals here because CheckForNext may swap in
    // the next floor, after which the generator's current floor is no longer the one this block
    // belongs to.
    bool isWall = floor && floor->outerWalls.Get(cell.x, cell.y, cell.z).HasBlock();
    int wallsCount = floor ? floor->wallsCount : 0;
    if (Has(block.mask, BlockOrderMask::LAST)) {
        block.level = levels ? levels->LevelsCount() : 0;
        CheckForNext();
    }
    SweepCamera(block, isWall, wallsCount);
    const BlockType& at = block.parameters;
    // Uses the block's own offset, since the member may already have grown for the next floor if
    // this was the last block.
    int row = block.offset + at.y;
    if (Has(block.mask, BlockOrderMask::STAIRS)) {
        KnockOff(at.x, row + 1, at.z);
        KnockOff(at.x, row + 2, at.z);
    }
    KnockOff(at.x, row, at.z);
    return block;
}

// The camera turns once around the building while the outer walls go up. The turn ends when as
// many wall blocks as the floor has were handed out, or when the walls are over (the walk may
// leave walls out of the order, and the turn must not run on into later floors).
void Sequence::SweepCamera(const BlockInfo& block, bool isWall, int wallsCount) {
    // startOuterWalls is -1 when no turn runs, 0 when one is due to start, and otherwise the
    // number of wall blocks handed out. With wallsCount 4 the world receives 0.25, 0.5, 0.75 and
    // 1, and the fourth block ends the turn.
    if (Has(block.mask, BlockOrderMask::FIRST_OF_THE_OUTER_WALLS)) startOuterWalls = 0;
    if (startOuterWalls < 0 || !world) return;
    if (startOuterWalls > 0 && !isWall) {
        EndSweep();
        return;
    }
    if (startOuterWalls == 0) world->StartOuterWallsSweep();
    ++startOuterWalls;
    world->SetOuterWalls(wallsCount > 0 ? static_cast<float>(startOuterWalls) / static_cast<float>(wallsCount) : 1.0f);
    if (startOuterWalls >= wallsCount || Has(block.mask, BlockOrderMask::LAST)) EndSweep();
}

void Sequence::EndSweep() {
    startOuterWalls = -1;
    if (world) world->EndOuterWallsSweep();
}

void Sequence::KnockOff(int x, int row, int z) {
    if (!BuildWindow::Contains(x, row, z)) return;
    const BlockInfo& cell = window.Cell(x, row, z);
    if (!cell.HasBlock()) return;
    // Copied before the cell is emptied, because the reference may point into the window, and the
    // falling block is drawn from what the cell held.
    BlockInfo former = cell;
    window.Empty(x, row, z);
    if (world) world->DrawFallingBlock(former, row);
}

void Sequence::CheckForNext() {
    // The isPreparing test stops a call made during a preparation from starting a second one. A
    // floor already prepared is kept and not replaced.
    if (HasNext() || prepared || isPreparing || isInScroll) return;
    Prepare();
}

void Sequence::Prepare() {
    if (!levels) return;
    std::optional<NextFloorLook> next = levels->GetNextFloor();
    if (!next) return;
    PreparingScope preparing(isPreparing);
    // The three draws stand in separate statements so that their order is fixed. Inside the
    // argument list C++ leaves the order open, and the same seed could then give different floors.
    int turn = Rng().Range(0, 3);
    int flipX = Rng().Range(0, 2);
    int flipZ = Rng().Range(0, 2);
    auto settings = std::make_shared<FloorSettings>(next->layout, next->paletteName, 90 * turn, flipX == 0,
                                                    flipZ == 0, 0, 0, true);
    prepared = map_.PrepareNextLevel(settings);
    preparedSettings = map_.forNextSettings();
    CheckForNextPreparation();
}

void Sequence::CheckForNextPreparation() {
    // A floor prepared while blocks are still left stays in prepared until a later call finds the
    // stream used up.
    if (!prepared || HasNext()) return;
    SwapLevels();
    floorsHistory.push_back(preparedSettings);
    prepared = nullptr;
    preparedSettings = nullptr;
}

void Sequence::SwapLevels() {
    // The height must be read before GenerateNextLevel replaces the current floor. Neighbouring
    // floors share one row, so a floor of 6 rows at offset 1 fills rows 1 to 6 and the next starts
    // at 6: 5 is queued and added. With no current floor nothing is added.
    int h = map_.cur ? map_.cur->size.y : 1;
    levelsHeights.push_back(h - 1);
    index = 0;
    offset += h - 1;
    sequence = map_.GenerateNextLevel();
    FillInnerCurrent();
}

void Sequence::FillInnerCurrent() {
    // Marks each column from the floor's lowest row up to, but not including, its ceiling block.
    // With offset 6 and a ceiling at y 4, rows 6 to 9 are marked.
    map_.cur->ceiling.ForEach([this](int, const BlockInfo& block) {
        MarkInnerColumn(block.parameters.x, block.parameters.z, offset, offset + block.parameters.y);
    });
}

void Sequence::MarkInnerColumn(int x, int z, int from, int to) {
    for (int row = std::max(from, 0); row < std::min(to, BuildWindow::ROWS); ++row) window.MarkInner(x, row, z);
}

bool Sequence::Store(const BlockInfo& info, int row) {
    const BlockType& at = info.parameters;
    if (!BuildWindow::Contains(at.x, row, at.z)) {
        engine::Log::Warning("Build sequence: {} at ({}, {}, {}) lies outside the building window and is not recorded",
                             info.ToString(), at.x, row, at.z);
        return false;
    }
    window.Set(at.x, row, at.z, info);
    return true;
}

bool Sequence::AddToReady(const BlockInfo& info, engine::GameObject* o, bool allowTrim) {
    // A block whose offset lies above the current one is dropped with no record and no events, for
    // example one carrying 6 after a trim has brought the offset back to 1.
    if (info.offset > offset) return false;
    int row = info.offset + info.parameters.y;
    // Recorded before the trim below, so that this block moves down together with the other rows.
    // Characters take no cell in the window.
    if (row >= 0 && info.name != "npc") Store(info, row);
    if (Has(info.mask, BlockOrderMask::FIRST_OF_THE_FLOOR) && allowTrim) Trim(true, true, info.level - 1);
    if (Has(info.mask, BlockOrderMask::LAST) && levels) levels->LastBlockOfTheFloor();
    if (Has(info.mask, BlockOrderMask::FIRST_OF_THE_FLOOR) && world) world->SetupNpcController();
    if (!o || !Has(info.mask, BlockOrderMask::BONUS)) return false;
    // A floor's bonus objects are collected until its last block: alone it is a scene of its own
    // (cage, chest, character), after others it closes their set (the portal's frames).
    if (!Has(info.mask, BlockOrderMask::LAST)) {
        objects.push_back(o);
        return true;
    }
    if (objects.empty()) {
        if (levels) levels->ShowBonus(*o, info.name);
        return true;
    }
    objects.push_back(o);
    if (levels) levels->ShowBonus(objects, info, *o);
    return true;
}

void Sequence::Trim(bool withStairs, bool createMesh, int level) {
    const FloorType* floor = map_.cur.get();
    // The stairs mesh is built first, while the rows are still at their old places. Its area
    // reaches 2 cells before the stairs' origin and is cut to 0 to 30: an origin of 10 with
    // stairsX 3 gives 8 to 18.
    if (withStairs && floor && world && offset - 1 > 1) {
        glm::ivec2 origin = floor->stairsOrigin;
        int startX = std::max(0, origin.x - 2), startZ = std::max(0, origin.y - 2);
        int endX = std::min(30, origin.x + floor->stairsX + 5), endZ = std::min(30, origin.y + floor->stairsZ + 5);
        world->CreateMeshAroundStairs(startX, endX, 1, offset - 1, startZ, endZ);
    }
    int h = 0;
    if (!levelsHeights.empty()) {
        // The front entry is the oldest finished floor, which lies lowest in the window. With an
        // empty queue h stays 0 and neither the rows nor the offset move.
        h = levelsHeights.front();
        levelsHeights.pop_front();
    }
    if (createMesh && world) world->SwapChunksContentAndDrawPreviousFloor(h, level);
    // Every row moves, not only those up to the offset: blocks of the new floor recorded before
    // the finished floor closed must move with the rest or they would stay behind as copies.
    window.MoveDown(h);
    if (world) world->EndOfTheLevel(h, level);
    if (floor) map_.height = floor->size.y;
    // Keeps offset equal to 1 plus the queued heights: 6 with 5 queued becomes 1. The world's
    // callbacks above still see the offset from before the move.
    offset -= h;
}

bool Sequence::InnerContains(const BlockType& cell) const {
    // Only x and z of the cell count; its y is ignored.
    return window.IsInner(cell.x, offset, cell.z);
}

int Sequence::GetSequenceLength(bool isTrim) const {
    int length = sequence ? static_cast<int>(sequence->size()) : 0;
    return isTrim ? length - index : length;
}

void Sequence::Clear() {
    window.ClearRows(0, BuildWindow::ROWS);
    sequence.reset();
    index = 0;
    last = nullptr;
    offset = 1;
    lowestLevel = INT_MAX;
    heldTrim.reset();
    // A location switch in the middle of a floor must not carry its row bookkeeping, bonus
    // objects or camera turn into the next location.
    levelsHeights.clear();
    objects.clear();
    if (startOuterWalls >= 0) EndSweep();
}

void Sequence::PrepareFirstLevel() {
    ResourcesController* data = map_.resources ? map_.resources : Controller::resources;
    // Checked before anything is changed, so a throw here leaves the floor history as it was.
    if (!data) throw std::logic_error("The build sequence has no game data to start a location from");
    floorsHistory.clear();
    std::string palette = data->GetRandomPaletteNameForTier(0);
    PreparingScope preparing(isPreparing);
    auto settings = std::make_shared<FloorSettings>("hall", palette, 0, false, false, 0, 0, false);
    map_.PrepareNextLevel(settings);
    map_.height = map_.forNext->size.y;
    sequence = map_.GenerateNextLevel();
    FillInnerCurrent();
    DrawFloor();
    // DrawFloor has left index just past the ground tiles, so this is the first block to be handed
    // out once the parked stream is released.
    if (index < static_cast<int>(sequence->size())) (*sequence)[index].mask |= BlockOrderMask::FIRST;
    preparedSequence = std::move(sequence);
    preparedSequenceIndex = index;
    // Moving from an optional leaves it holding an emptied vector, so the reset is needed for
    // tests of sequence to see that no stream is set.
    sequence.reset();
    if (world) world->SetupNpcController();
}

void Sequence::DrawFloor() {
    index = 0;
    for (const BlockInfo& block : *sequence) {
        Store(block, offset + block.parameters.y);
        ++index;
        // The block with this flag is still stored and counted. If it is the 100th of 300, index
        // ends at 100 and 200 blocks are reported as left.
        if (Has(block.mask, BlockOrderMask::LAST_OF_THE_FLOOR)) break;
    }
    if (world) {
        for (int chunk = 0; chunk < 4; ++chunk) world->RedrawChunk(chunk);
    }
    if (levels) levels->SetBlocksCount(static_cast<int>(sequence->size()) - index);
}

bool Sequence::StartFirstFloor() {
    if (!preparedSequence) return false;
    // The ground floor enters the history only here, not when it is placed, and becomes entry 0.
    if (map_.cur) floorsHistory.push_back(map_.cur->settings);
    sequence = std::move(preparedSequence);
    index = preparedSequenceIndex;
    prepared = nullptr;
    preparedSequence.reset();
    preparedSequenceIndex = 0;
    return true;
}

std::shared_ptr<FloorSettings> Sequence::GetHistoryLevel(int level) const {
    if (level < 0) throw std::invalid_argument("Floor history level " + std::to_string(level) + " is negative");
    return level < static_cast<int>(floorsHistory.size()) ? floorsHistory[level] : nullptr;
}

std::shared_ptr<FloorSettings> Sequence::GetLastHistoryLevel() const {
    if (floorsHistory.size() < 2) throw std::invalid_argument("The floor history has no floor below the newest");
    return floorsHistory[floorsHistory.size() - 2];
}

std::shared_ptr<FloorSettings> Sequence::GetLastFloorSettings() const {
    // At index 0 no block of the newest floor has been handed out, so the floor below it still
    // counts as the one being built. With 3 entries, index 0 gives entry 1 and index 5 gives entry
    // 2; a single entry at index 0 throws.
    int position = static_cast<int>(floorsHistory.size()) - (index == 0 ? 2 : 1);
    if (position < 0) throw std::invalid_argument("The floor history holds no floor being built");
    return floorsHistory[position];
}

void Sequence::SetCameraToCenter() {
    if (world) world->SetCameraToCenter();
}

}  // namespace game
