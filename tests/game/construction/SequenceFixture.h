#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/construction/BlockWorldEvents.h"
#include "game/construction/LevelEvents.h"
#include "game/foundation/BlockOrderMask.h"
#include "tests/game/construction/GeneratorFixture.h"
#include "tests/support/BuildingLines.h"

namespace game::testing {

// What can be seen of window rows from..to-1: every filled cell not marked inner (the cells that
// are meshed and baked), with its block name and turn.
inline std::vector<std::string> VisibleCells(const BuildWindow& window, int from, int to) {
    std::vector<std::string> cells;
    for (int x = 0; x < BuildWindow::WIDTH; ++x) {
        for (int row = from; row < to; ++row) {
            for (int z = 0; z < BuildWindow::DEPTH; ++z) {
                const BlockInfo& cell = window.Cell(x, row, z);
                if (!cell.HasBlock() || window.IsInner(x, row, z)) continue;
                cells.push_back(std::to_string(x) + "," + std::to_string(row) + "," + std::to_string(z) + " " +
                                cell.name + " d" + std::to_string(cell.parameters.d));
            }
        }
    }
    return cells;
}

// Records what the build sequence asks of the block world, one line per call.
class RecordingBlockWorld : public BlockWorldEvents {
public:
    // When set, every bake keeps what can be seen of the rows it bakes, by level, and the stairs
    // mesh what it shows.
    const BuildWindow* window = nullptr;
    std::map<int, std::vector<std::string>> baked;

    void DrawFallingBlock(const BlockInfo& info, int row) override {
        calls.push_back("fall " + info.name + " " + std::to_string(info.parameters.x) + "," + std::to_string(row) +
                        "," + std::to_string(info.parameters.z));
    }
    void SetupNpcController() override { calls.push_back("npc map"); }
    void CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) override {
        calls.push_back("stairs mesh " + std::to_string(startX) + ".." + std::to_string(endX) + " " +
                        std::to_string(startY) + ".." + std::to_string(endY) + " " + std::to_string(startZ) + ".." +
                        std::to_string(endZ));
        if (window) stairs.Mesh(*window, startX, endX, startY, endY, startZ, endZ);
    }
    void SwapChunksContentAndDrawPreviousFloor(int offset, int level) override {
        calls.push_back("bake " + std::to_string(offset) + " level " + std::to_string(level));
        if (window) baked[level] = VisibleCells(*window, 0, offset);
    }
    void EndOfTheLevel(int offset, int level) override {
        calls.push_back("end " + std::to_string(offset) + " level " + std::to_string(level));
        stairs.Drop(offset);
    }
    void RedrawChunk(int index) override { calls.push_back("chunk " + std::to_string(index)); }
    void CreateBlockWithoutFall(BlockInfo info, bool isNpc) override {
        placed.push_back(info.name + (isNpc ? " with characters" : ""));
    }
    void StartOuterWallsSweep() override { calls.push_back("sweep start"); }
    void SetOuterWalls(float progress) override { progresses.push_back(progress); }
    void EndOuterWallsSweep() override { calls.push_back("sweep end"); }
    void SetCameraToCenter() override { calls.push_back("camera centre"); }
    void SetMode(GameMode mode) override { calls.push_back(mode == GameMode::SCROLL ? "mode scroll" : "mode other"); }
    void HideCustomBlocks() override { calls.push_back("fast on"); }
    void TurnOffFast() override { calls.push_back("fast off"); }
    void TranslateOldLevels(int height, bool withCamera) override {
        calls.push_back("old levels " + std::to_string(height) + (withCamera ? " with camera" : ""));
    }
    void TranslatePlanesAsOldLevels() override { calls.push_back("planes as old levels"); }
    void ClearForNewLevel() override { calls.push_back("clear objects"); }
    void DrawTwoHistoryFloors(int height, int level) override {
        calls.push_back("history bake " + std::to_string(height) + " level " + std::to_string(level));
        if (window) baked[level] = VisibleCells(*window, 0, height);
    }

    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& call : calls) n += call.rfind(prefix, 0) == 0;
        return n;
    }

    tests::StairsRecord stairs;  // what the stairs mesh shows, when `window` is set
    std::vector<std::string> calls;
    std::vector<float> progresses;
    std::vector<std::string> placed;
};

// A level controller with a queue of floors.
class FakeLevels : public LevelEvents {
public:
    std::optional<NextFloorLook> GetNextFloor() override {
        if (queue.empty()) return std::nullopt;
        NextFloorLook next = queue.front();
        queue.pop_front();
        return next;
    }
    int LevelsCount() const override { return levelsCount; }
    void LastBlockOfTheFloor() override { ++lastBlocks; }
    void SetBlocksCount(int count) override { blocksCount = count; }
    void PlusLevel() override { ++levelsCount; }
    void FirstBlockOfTheFloor() override { ++levelsCount; }
    void PlusLevels(int count) override { levelsCount += count; }
    void DrawnFloors(int length, int index, int floorIndex) override {
        drawn = std::to_string(length) + " " + std::to_string(index) + " " + std::to_string(floorIndex);
    }
    void UpdateProfit(int npcCount, int index) override {
        profits.push_back(std::to_string(npcCount) + " " + std::to_string(index));
    }
    void ShowBonus(engine::GameObject&, const std::string& name) override { bonuses.push_back(name); }
    void ShowBonus(std::vector<engine::GameObject*>& objects, const BlockInfo& info, engine::GameObject&) override {
        bonuses.push_back(info.name + " with " + std::to_string(objects.size()));
        objects.clear();
    }

    std::deque<NextFloorLook> queue;
    std::vector<std::string> bonuses;  // the scenes asked for
    int levelsCount = 0;
    int lastBlocks = 0;
    int blocksCount = -1;
    std::string drawn;
    std::vector<std::string> profits;
};

// A generator and sequence wired to the fakes, with a box layout "hall" (4 x 4 tiles on level 0,
// a wall ring on level 1, a 4 x 4 ceiling on level 2) and the same box as "flat".
struct SequenceFixture : GeneratorFixture {
    RecordingBlockWorld world;
    FakeLevels levels;

    SequenceFixture() {
        sequence.world = &world;
        sequence.levels = &levels;
        AddLayout("hall", Box());
        AddLayout("flat", Box());
    }

    static Floor Box() {
        Floor box = Slab({4, 3, 4});
        for (int x = 0; x < 4; ++x) {
            for (int z = 0; z < 4; ++z) {
                box.layout.ceiling.push_back(Cell(TILE, x, 2, z));
                bool ring = x == 0 || z == 0 || x == 3 || z == 3;
                if (!ring) continue;
                box.layout.outerWalls.push_back(Cell(WALL, x, 1, z));
            }
        }
        return box;
    }

    void Queue(const std::string& layout) { levels.queue.push_back({layout, "p"}); }

    // Hands out one block as the block world would (counting the floor on its first block and
    // giving a floor-closing block the floor count) and lands it at once.
    BlockInfo Emit() {
        BlockInfo block = sequence.GetNextWith();
        if (block.mask & BlockOrderMask::FIRST) ++levels.levelsCount;
        if (block.mask & BlockOrderMask::FIRST_OF_THE_FLOOR) block.level = levels.levelsCount;
        sequence.AddToReady(block);
        return block;
    }
    // Emits until the stream is used up or `stop` says so; returns the number emitted.
    template <class Stop>
    int EmitUntil(Stop stop) {
        int n = 0;
        while (sequence.HasNext()) {
            BlockInfo block = Emit();
            ++n;
            if (stop(block)) break;
        }
        return n;
    }
    int EmitAll() {
        return EmitUntil([](const BlockInfo&) { return false; });
    }
    // The ground floor started and released.
    void StartLocation() {
        sequence.PrepareFirstLevel();
        sequence.StartFirstFloor();
    }
};

}  // namespace game::testing
