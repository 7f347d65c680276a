#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/construction/BlockWorldEvents.h"
#include "game/construction/BuildWindow.h"
#include "game/construction/Sequence.h"

namespace tests {

// Window rows from..to-1 as text: the filled cells and the inner marks. Cells inside a floor are
// left out: they are never meshed or baked, and the fast placement of a redraw does not keep them.
std::vector<std::string> RowLines(const game::BuildWindow& window, int from, int to);
// The whole window as text, with the row bookkeeping.
std::vector<std::string> WindowLines(const game::Sequence& sequence);
// Lines of one window missing from the other, for a readable failure.
std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

// What the stairs mesh shows: every filled cell of the box it was made from (inner marks do not
// count there), at the window row it stands at now that the world moved down since.
class StairsRecord {
public:
    // The stairs mesh was made from window cells from..to (ends exclusive).
    void Mesh(const game::BuildWindow& window, int startX, int endX, int startY, int endY, int startZ, int endZ);
    // The world moved down by `rows`, the stairs mesh with it.
    void Drop(int rows) { drop += rows; }
    void Clear() { cells.clear(); }
    std::vector<std::string> Seen() const;

private:
    struct Cell {
        int x, row, z;
        std::string name;
    };
    std::vector<Cell> cells;
    int drop = 0;
};

// Stands between a build sequence and its block world (when there is one) and keeps the rows of
// every finished floor from `fromLevel` up as they are baked, by level, and the stairs mesh.
class BakeRecorder : public game::BlockWorldEvents {
public:
    BakeRecorder(const game::Sequence& sequence, game::BlockWorldEvents* world) : sequence(sequence), world(world) {}

    void SwapChunksContentAndDrawPreviousFloor(int offset, int level) override {
        if (level >= fromLevel) baked[level] = RowLines(sequence.window, 0, offset);
        if (world) world->SwapChunksContentAndDrawPreviousFloor(offset, level);
    }
    void DrawFallingBlock(const game::BlockInfo& info, int row) override {
        if (world) world->DrawFallingBlock(info, row);
    }
    void SetupNpcController() override {
        if (world) world->SetupNpcController();
    }
    void CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) override {
        stairs.Mesh(sequence.window, startX, endX, startY, endY, startZ, endZ);
        if (world) world->CreateMeshAroundStairs(startX, endX, startY, endY, startZ, endZ);
    }
    void EndOfTheLevel(int offset, int level) override {
        stairs.Drop(offset);
        if (world) world->EndOfTheLevel(offset, level);
    }
    void RedrawChunk(int index) override {
        if (world) world->RedrawChunk(index);
    }
    void CreateBlockWithoutFall(game::BlockInfo info, bool isNpc) override {
        if (world) world->CreateBlockWithoutFall(info, isNpc);
    }
    void StartOuterWallsSweep() override {
        if (world) world->StartOuterWallsSweep();
    }
    void SetMode(game::GameMode mode) override {
        if (world) world->SetMode(mode);
    }
    void HideCustomBlocks() override {
        if (world) world->HideCustomBlocks();
    }
    void TurnOffFast() override {
        if (world) world->TurnOffFast();
    }
    void TranslateOldLevels(int height, bool withCamera) override {
        if (world) world->TranslateOldLevels(height, withCamera);
    }
    void TranslatePlanesAsOldLevels() override {
        if (world) world->TranslatePlanesAsOldLevels();
    }
    void ClearForNewLevel() override {
        if (world) world->ClearForNewLevel();
    }
    void DrawTwoHistoryFloors(int height, int level) override {
        if (world) world->DrawTwoHistoryFloors(height, level);
    }
    void SetOuterWalls(float progress) override {
        if (world) world->SetOuterWalls(progress);
    }
    void EndOuterWallsSweep() override {
        if (world) world->EndOuterWallsSweep();
    }
    void SetCameraToCenter() override {
        if (world) world->SetCameraToCenter();
    }

    const game::Sequence& sequence;
    game::BlockWorldEvents* world;
    int fromLevel = 0;
    std::map<int, std::vector<std::string>> baked;
    StairsRecord stairs;
};

}  // namespace tests
