/*
 * Turns marked parts of the building window into renderer meshes, two for each chunk. Callers set
 * bits in one dirty mask, and Rebuild walks the mask and refills the marked chunks from the window
 * as it stands then. Every rebuild goes through the same two scratch buffers, so chunks are built
 * one after another, never side by side.
 */
#include "game/construction/ChunkMeshes.h"

#include <algorithm>
#include <string>

#include "engine/render/Mesh.h"
#include "game/construction/ChunkMesher.h"

namespace game {

ChunkMeshes::ChunkMeshes() {
    for (int i = 0; i < COUNT; ++i) {
        solid_[i] = std::make_shared<engine::Mesh>(engine::MeshData{}, "MeshChunk" + std::to_string(i));
        translucent_[i] = std::make_shared<engine::Mesh>(engine::MeshData{}, "TranslucentMeshChunk" + std::to_string(i));
        solid_[i]->MarkDynamic();
        translucent_[i]->MarkDynamic();
    }
}

// The tests must agree with CalculateBounds, or a changed cell would mark a chunk that does not
// draw it. With height 6, cell (15, 5, 3) gives 1 | 0 | 4 = 5.
int ChunkMeshes::PositionToChunkIndex(int x, int row, int z, int height) {
    return (x > 14 ? 1 : 0) | (z > 14 ? 2 : 0) | (row >= height - 1 ? 4 : 0);
}

void ChunkMeshes::CalculateBounds(int index, int height, int offset, glm::ivec3& from, glm::ivec3& to) {
    from.x = (index & 1) ? 15 : 0;
    from.z = (index & 2) ? 15 : 0;
    to.x = from.x + 15;
    to.z = from.z + 15;
    bool upper = (index & 4) != 0;
    from.y = upper ? height - 1 : 0;
    // With height 6 and offset 5 the upper box ends at 11, so it draws rows 5 to 10, and the lower
    // box draws rows 0 to 4.
    to.y = upper ? height + offset : height - 1;
    // A floor reaching past the window is meshed up to its top row, never beyond.
    from.y = std::clamp(from.y, 0, BuildWindow::ROWS);
    // Using from.y as the lower limit makes a box that starts past the window empty instead of
    // reversed.
    to.y = std::clamp(to.y, from.y, BuildWindow::ROWS);
}

void ChunkMeshes::RedrawChunk(int index) {
    if (index >= 0 && index < COUNT) dirty_ |= 1u << index;
}

void ChunkMeshes::Rebuild(const BuildWindow& window, int height, int offset) {
    for (int i = 0; i < COUNT; ++i) {
        if (IsDirty(i)) RedrawChunkInternal(i, window, height, offset);
    }
    dirty_ = 0;
}

// Leaves the dirty bit alone, so a marked chunk redrawn directly is built again by the next
// Rebuild.
void ChunkMeshes::RedrawChunkInternal(int index, const BuildWindow& window, int height, int offset) {
    ChunkMesher::Reset(solidScratch_);
    ChunkMesher::Reset(translucentScratch_);
    glm::ivec3 from, to;
    CalculateBounds(index, height, offset, from, to);
    ChunkMesher::DrawBox(window, from, to, solidScratch_, &translucentScratch_);
    solid_[index]->SetData(solidScratch_);
    // An empty translucent chunk that stays empty is not touched.
    if (translucent_[index]->Data().VertexCount() == 0 && translucentScratch_.VertexCount() == 0) return;
    // Also reached when the chunk has just lost its last translucent face: the empty data then
    // replaces the old faces.
    translucent_[index]->SetData(translucentScratch_);
}

void ChunkMeshes::EmptyChunk(int index) {
    solid_[index]->Clear();
    translucent_[index]->Clear();
}

void ChunkMeshes::Clear() {
    for (int i = 0; i < COUNT; ++i) EmptyChunk(i);
    // A mark left standing would make the next Rebuild refill a chunk that was just emptied.
    dirty_ = 0;
}

}  // namespace game
