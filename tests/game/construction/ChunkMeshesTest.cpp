/*
 * Checks how the 30 by 30 grid is cut into eight chunks and how their meshes follow the blocks.
 * The first two tests call static functions and need no window. The last marks chunks dirty,
 * rebuilds them from a BuildWindow and compares mesh revisions and vertex counts.
 */
#include "game/construction/ChunkMeshes.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "tests/game/construction/ConstructionFixture.h"

namespace game {
namespace {

TEST(ChunkMeshesTest, CellsMapToChunksByHalfAndLayer) {
    // The index adds 1 for x from 15, 2 for z from 15 and 4 for a row from height - 1, so (20, 5,
    // 3) at height 6 gives 1 + 0 + 4 = 5.
    struct Case {
        int x, row, z, height, chunk;
    } cases[] = {
        {0, 0, 0, 6, 0},   {14, 4, 14, 6, 0}, {15, 0, 0, 6, 1},  {0, 0, 15, 6, 2},
        {29, 4, 29, 6, 3}, {3, 5, 3, 6, 4},   {20, 5, 3, 6, 5},  {29, 39, 29, 6, 7},
        {3, 8, 3, 10, 0},  {3, 9, 3, 10, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChunkMeshes::PositionToChunkIndex(c.x, c.row, c.z, c.height), c.chunk)
            << c.x << "," << c.row << "," << c.z << " height " << c.height;
    }
}

TEST(ChunkMeshesTest, BoundsSplitAtTheLayerRowAndStopAtTheWindowTop) {
    glm::ivec3 from, to;
    ChunkMeshes::CalculateBounds(0, 6, 1, from, to);
    EXPECT_EQ(from, glm::ivec3(0, 0, 0));
    EXPECT_EQ(to, glm::ivec3(15, 5, 15));
    ChunkMeshes::CalculateBounds(7, 6, 1, from, to);
    EXPECT_EQ(from, glm::ivec3(15, 5, 15));
    EXPECT_EQ(to, glm::ivec3(30, 7, 30));
    // Offset 20 plus height 25 would reach row 45, so the exclusive upper bound is cut to 40.
    ChunkMeshes::CalculateBounds(5, 25, 20, from, to);
    EXPECT_EQ(from.y, 24);
    EXPECT_EQ(to.y, 40);
}

TEST(ChunkMeshesTest, DirtyChunksAreRebuiltOnceFromTheWindow) {
    BuildWindow window;
    ChunkMeshes chunks;
    testing::Put(window, testing::PlainKind(), 3, 1, 3);
    testing::Put(window, testing::GlassKind(), 20, 1, 3);
    uint64_t glassBefore = chunks.Translucent(0)->Revision();
    chunks.RedrawChunk(3, 1, 3, 6);
    chunks.RedrawChunk(0);
    chunks.RedrawChunk(1);
    chunks.RedrawChunk(12);  // not a chunk
    EXPECT_TRUE(chunks.IsDirty(0));
    // Read after the marking, so the difference counts the rebuild alone although chunk 0 was
    // marked twice.
    uint64_t solidBefore = chunks.Solid(0)->Revision();
    chunks.Rebuild(window, 6, 1);
    EXPECT_EQ(chunks.Solid(0)->Revision(), solidBefore + 1);
    // Five faces of four vertices each: one of the cube's six is left out.
    EXPECT_EQ(chunks.Solid(0)->Data().VertexCount(), 20u);
    EXPECT_EQ(chunks.Translucent(1)->Data().VertexCount(), 20u);
    // An empty translucent chunk that stays empty is not touched.
    EXPECT_EQ(chunks.Translucent(0)->Revision(), glassBefore);
    EXPECT_FALSE(chunks.IsDirty(0));
    // A chunk whose cells were all emptied ends with an empty mesh.
    window.Empty(3, 1, 3);
    chunks.RedrawChunk(0);
    chunks.Rebuild(window, 6, 1);
    EXPECT_EQ(chunks.Solid(0)->Data().VertexCount(), 0u);
}

}  // namespace
}  // namespace game
