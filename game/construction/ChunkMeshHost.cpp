#include "game/construction/ChunkMeshHost.h"

#include "engine/render/Mesh.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"

namespace game {

ChunkMeshHost::ChunkMeshHost(Sequence& sequence, engine::GameObject& oldLevels, std::shared_ptr<engine::Material> main,
                             std::shared_ptr<engine::Material> translucent)
    : baker(oldLevels, std::move(main), std::move(translucent)),
      stairsMesh(std::make_shared<engine::Mesh>(engine::MeshData{}, "Stairs")),
      sequence_(sequence) {
    baker.onLowestDestroyed = [this] { sequence_.MinusOneChild(); };
}

void ChunkMeshHost::RedrawChunk(int x, int row, int z) {
    chunks.RedrawChunk(x, row, z, sequence_.Map().height);
}

void ChunkMeshHost::RebuildDirtyChunks() {
    chunks.Rebuild(sequence_.window, sequence_.Map().height, sequence_.offset);
}

void ChunkMeshHost::SwapChunksContentAndDrawPreviousFloor(int offset, int level) {
    if (!baker.BakeFinishedFloor(sequence_.window, offset, level)) return;
    for (int k = 0; k < 4; ++k) {
        chunks.EmptyChunk(4 + k);
        chunks.RedrawChunk(k);
    }
}

void ChunkMeshHost::CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) {
    stairsMesh->SetData(LevelBaker::StairsMesh(sequence_.window, {startX, startY, startZ}, {endX, endY, endZ}));
}

void ChunkMeshHost::Clear() {
    chunks.Clear();
    stairsMesh->Clear();
    baker.Clear();
}

}  // namespace game
