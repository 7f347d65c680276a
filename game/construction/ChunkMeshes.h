#pragma once

#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/MeshData.h"
#include "game/construction/BuildWindow.h"

namespace engine {
class Mesh;
}

namespace game {

// The sixteen chunk meshes of the building window: eight solid and eight translucent, split at
// x > 14, z > 14 and into a lower and an upper layer at row height - 1. Landing code only marks a
// chunk dirty; Rebuild, late in the frame, rebuilds each dirty chunk once. The meshes are made
// once and refilled in place; the block world shows them in its "MeshChunk" objects.
class ChunkMeshes {
public:
    static constexpr int COUNT = 8;

    ChunkMeshes();

    // Chunk index of a cell: bit 0 x > 14, bit 1 z > 14, bit 2 row >= height - 1.
    static int PositionToChunkIndex(int x, int row, int z, int height);
    // Bounds of a chunk, ends exclusive: lower rows 0 to height - 1, upper rows height - 1 to
    // height + offset, cut at the window's top row.
    static void CalculateBounds(int index, int height, int offset, glm::ivec3& from, glm::ivec3& to);

    // Marks a chunk (0 to 7) for rebuilding; out-of-range indexes are ignored.
    void RedrawChunk(int index);
    // Marks the chunk holding a cell.
    void RedrawChunk(int x, int row, int z, int height) { RedrawChunk(PositionToChunkIndex(x, row, z, height)); }
    bool IsDirty(int index) const { return (dirty_ >> index & 1u) != 0; }
    // Rebuilds every dirty chunk from the window once and clears the marks.
    void Rebuild(const BuildWindow& window, int height, int offset);
    // Rebuilds one chunk now.
    void RedrawChunkInternal(int index, const BuildWindow& window, int height, int offset);
    // Empties both meshes of a chunk.
    void EmptyChunk(int index);
    // Empties every chunk and drops the marks.
    void Clear();

    const std::shared_ptr<engine::Mesh>& Solid(int index) const { return solid_[index]; }
    const std::shared_ptr<engine::Mesh>& Translucent(int index) const { return translucent_[index]; }

private:
    std::array<std::shared_ptr<engine::Mesh>, COUNT> solid_;
    std::array<std::shared_ptr<engine::Mesh>, COUNT> translucent_;
    unsigned dirty_ = 0;
    engine::MeshData solidScratch_;
    engine::MeshData translucentScratch_;
};

}  // namespace game
