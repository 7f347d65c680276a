#pragma once

#include "game/construction/GameMode.h"
#include "game/foundation/BlockInfo.h"

namespace game {

// What the build sequence asks of the block world (the scene side of construction). The block
// world implements it; the sequence holds a non-owning pointer set once for the whole run, so the
// sequence's rules run headless against a recording stand-in.
class BlockWorldEvents {
public:
    virtual ~BlockWorldEvents() = default;

    // Throws a block knocked off its cell off the building; `row` is the window row it stood in.
    virtual void DrawFallingBlock(const BlockInfo& info, int row) = 0;
    // Rebuilds the characters' walk map for the floor now being built.
    virtual void SetupNpcController() = 0;
    // Meshes the box of window cells around the finished floor's stairs (ends exclusive).
    virtual void CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) = 0;
    // Bakes window rows 0 to offset - 1 as the finished floor `level` (before the rows move down).
    virtual void SwapChunksContentAndDrawPreviousFloor(int offset, int level) = 0;
    // The window rows moved down by offset: everything else in the world follows.
    virtual void EndOfTheLevel(int offset, int level) = 0;
    // Marks chunk mesh `index` (0 to 7) for rebuilding late in the frame.
    virtual void RedrawChunk(int index) = 0;
    // Places a block's object without a drop-in (floors redrawn in bulk); characters only with isNpc.
    virtual void CreateBlockWithoutFall(BlockInfo info, bool isNpc) = 0;

    // The camera's turn around the building while the outer walls go up: started, advanced to a
    // progress from 0 to 1, and ended.
    virtual void StartOuterWallsSweep() = 0;
    virtual void SetOuterWalls(float progress) = 0;
    virtual void EndOuterWallsSweep() = 0;
    // Points the camera at the centre of the floor grid.
    virtual void SetCameraToCenter() = 0;

    // The scroll view of older floors.
    // Switches the block world's building mode (SCROLL while the view shows an older floor).
    virtual void SetMode(GameMode mode) = 0;
    // Before a redraw: the custom blocks and characters are handed out in order, doors let go.
    virtual void HideCustomBlocks() = 0;
    // After a redraw: what was not handed out again goes back, and every chunk is rebuilt.
    virtual void TurnOffFast() = 0;
    // The baked levels move up by height rows (with the camera and planes the other way).
    virtual void TranslateOldLevels(int height, bool withCamera) = 0;
    // The planes move as far as the baked levels are moved.
    virtual void TranslatePlanesAsOldLevels() = 0;
    // Destroys the objects kept with the floor.
    virtual void ClearForNewLevel() = 0;
    // Bakes window rows 0 to height - 1 as history floor `level`, beneath the lowest baked level.
    virtual void DrawTwoHistoryFloors(int height, int level) = 0;
};

}  // namespace game
