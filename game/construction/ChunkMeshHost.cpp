/*
 * Passes the sequence's window to the chunk meshes, the level baker and the stairs mesh, which all
 * read it in place. The finished floor must be baked while its blocks still occupy the lowest
 * rows.
 */
#include "game/construction/ChunkMeshHost.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"

namespace game {

ChunkMeshHost::ChunkMeshHost(Sequence& sequence, engine::GameObject& oldLevels, std::shared_ptr<engine::Material> main,
                             std::shared_ptr<engine::Material> translucent)
    : baker(oldLevels, main, std::move(translucent)),
      stairsMesh(std::make_shared<engine::Mesh>(engine::MeshData{}, "Stairs")),
      stairs(oldLevels.GetScene().CreateObject("Stairs", oldLevels.Parent())),
      sequence_(sequence) {
    // The baker took its copy of the material in the initializer list, so the last reference can
    // be moved here.
    stairs->AddComponent<engine::MeshRenderer>(stairsMesh, std::move(main));
    // The callback captures this, so the host must stay at one address.
    baker.onLowestDestroyed = [this] { sequence_.MinusOneChild(); };
}

void ChunkMeshHost::RedrawChunk(int x, int row, int z) {
    chunks.RedrawChunk(x, row, z, sequence_.Map().height);
}

void ChunkMeshHost::RebuildDirtyChunks() {
    chunks.Rebuild(sequence_.window, sequence_.Map().height, sequence_.offset);
}

void ChunkMeshHost::SwapChunksContentAndDrawPreviousFloor(int offset, int level) {
    // When the baker reports false, chunks and live objects stay as they are.
    if (!baker.BakeFinishedFloor(sequence_.window, offset, level)) return;
    ReleaseBakedObjects(offset);
    for (int k = 0; k < 4; ++k) {
        chunks.EmptyChunk(4 + k);
        chunks.RedrawChunk(k);
    }
}

void ChunkMeshHost::ReleaseBakedObjects(int rows) {
    // The bake now draws the finished floor's own-mesh blocks; their live objects go back to the
    // pools instead of staying behind, active, at the height the floor had.
    for (int x = 0; x < BuildWindow::WIDTH; ++x) {
        // The cap keeps Cell from throwing when more rows are asked for than the window has.
        for (int row = 0; row < std::min(rows, BuildWindow::ROWS); ++row) {
            for (int z = 0; z < BuildWindow::DEPTH; ++z) {
                const BlockInfo& cell = sequence_.window.Cell(x, row, z);
                if (cell.mesh) cell.mesh->SetActive(false);
            }
        }
    }
}

void ChunkMeshHost::CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) {
    // Ranges arrive per axis and are regrouped into two corners ordered x, row, z. Refilling the
    // same mesh keeps the renderer's reference valid.
    stairsMesh->SetData(LevelBaker::StairsMesh(sequence_.window, {startX, startY, startZ}, {endX, endY, endZ}));
    stairs->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void ChunkMeshHost::DrawTwoHistoryFloors(int height, int level) {
    baker.BakeHistoryFloor(sequence_.window, height, level);
}

void ChunkMeshHost::Clear() {
    chunks.Clear();
    stairsMesh->Clear();
    // Undoes any downward shift left from the previous location.
    stairs->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    baker.Clear();
}

}  // namespace game
