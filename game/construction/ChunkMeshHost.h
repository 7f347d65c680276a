#pragma once

#include <memory>

#include "game/construction/ChunkMeshes.h"
#include "game/construction/LevelBaker.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace game {

class Sequence;

// The meshing side of the block world in one place: the sixteen chunk meshes of the build
// sequence's window, the baked levels of finished floors and the stairs mesh with its "Stairs"
// object. The block world owns one, shows the chunk meshes in its scene objects and forwards the
// build sequence's mesh requests here.
class ChunkMeshHost {
public:
    // Meshes `sequence`'s window and bakes under `oldLevels`; both live for the whole run. The
    // "Stairs" object is made beside `oldLevels`.
    ChunkMeshHost(Sequence& sequence, engine::GameObject& oldLevels, std::shared_ptr<engine::Material> main,
                  std::shared_ptr<engine::Material> translucent);

    // Marks a chunk, or the chunk of a window cell, for rebuilding late in the frame.
    void RedrawChunk(int index) { chunks.RedrawChunk(index); }
    void RedrawChunk(int x, int row, int z);
    // Rebuilds the marked chunks; called once late in each frame.
    void RebuildDirtyChunks();
    // Bakes the finished floor (rows 0 to offset - 1) as `level`, empties the upper chunks and marks
    // the lower ones, which the moved window refills.
    void SwapChunksContentAndDrawPreviousFloor(int offset, int level);
    // Refills the stairs mesh from the box around the finished floor's stairs (ends exclusive) and
    // puts the "Stairs" object back at the window's origin, where those rows are now.
    void CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ);
    // Bakes window rows 0 to height - 1 (an older floor of the history the scroll view wrote there)
    // as `level` beneath the lowest baked level.
    void DrawTwoHistoryFloors(int height, int level);
    // Empties chunks, stairs mesh and baked levels for a new location.
    void Clear();

    ChunkMeshes chunks;
    LevelBaker baker;
    std::shared_ptr<engine::Mesh> stairsMesh;
    // Shows stairsMesh; the block world moves it down with the world when a floor ends, so the
    // finished floor's stairwell stays with its baked level instead of showing through the floor above.
    engine::GameObject* stairs = nullptr;

private:
    // Switches off the live objects of the window's lowest `rows` rows, which a bake now draws.
    void ReleaseBakedObjects(int rows);

    Sequence& sequence_;
};

}  // namespace game
