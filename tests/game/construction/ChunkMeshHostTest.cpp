/*
 * Runs a real block sequence against a real mesh host and counts the faces that come out. The
 * sequence asks its world for meshing, the world passes the request to the host, and the host
 * draws from the sequence's window. Marking a chunk and rebuilding it are separate steps, so the
 * tests call the rebuild themselves before they look at vertices.
 */
#include "game/construction/ChunkMeshHost.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/construction/SequenceFixture.h"

namespace game {
namespace {

// A block world whose mesh requests reach a real mesh host.
class MeshingWorld : public testing::RecordingBlockWorld {
public:
    ChunkMeshHost* host = nullptr;
    void SwapChunksContentAndDrawPreviousFloor(int offset, int level) override {
        host->SwapChunksContentAndDrawPreviousFloor(offset, level);
    }
    void CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) override {
        host->CreateMeshAroundStairs(startX, endX, startY, endY, startZ, endZ);
    }
    void RedrawChunk(int index) override { host->RedrawChunk(index); }
};

struct HostFixture : testing::SequenceFixture {
    engine::Scene scene;
    engine::GameObject* oldLevels = scene.CreateObject("OldLevels");
    ChunkMeshHost host{sequence, *oldLevels, nullptr, nullptr};
    MeshingWorld meshing;

    // The world must be connected before a test starts the location, as its forwarding calls use
    // the host pointer without a null check.
    HostFixture() {
        meshing.host = &host;
        sequence.world = &meshing;
    }
};

TEST(ChunkMeshHostTest, AFinishedFloorIsBakedAndTheWindowRemeshed) {
    HostFixture f;
    f.StartLocation();
    f.host.RebuildDirtyChunks();
    // The ground floor's tiles are shown at once (the ceiling marks them inner, which only the bake
    // looks at).
    size_t tiles = 0;
    for (int i = 0; i < 4; ++i) tiles += f.host.chunks.Solid(i)->Data().VertexCount() / 4;
    EXPECT_EQ(tiles, 16u + 16u);  // a 4 x 4 slab: its tops and its rim
    f.Queue("flat");
    // The floor is complete here but still drawn from the window; its bake comes with the first
    // block of the next floor, which the second EmitUntil reaches.
    f.EmitUntil([](const BlockInfo& b) { return (b.mask & BlockOrderMask::LAST) != 0; });
    for (int i = 0; i < 8; ++i) f.host.RedrawChunk(i);
    f.host.RebuildDirtyChunks();
    ASSERT_GT(f.host.chunks.Solid(4)->Data().VertexCount() + f.host.chunks.Solid(7)->Data().VertexCount(), 0u);
    f.EmitUntil([](const BlockInfo& b) { return (b.mask & BlockOrderMask::FIRST_OF_THE_FLOOR) != 0; });
    ASSERT_EQ(f.oldLevels->ChildCount(), 1);
    EXPECT_EQ(f.oldLevels->GetChild(0).Name(), "Level 1");
    EXPECT_EQ(f.oldLevels->GetChild(0).GetTransform().LocalPosition().y, -2.0f);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(f.host.chunks.Solid(i)->Data().VertexCount(), 0u) << i;
    // No rebuild has run since the bake, so chunks 0 to 3 are still waiting to be drawn again.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.host.chunks.IsDirty(i)) << i;
    f.host.Clear();
    EXPECT_EQ(f.oldLevels->ChildCount(), 0);
}

TEST(ChunkMeshHostTest, TheStairsMeshShowsTheBoxAroundTheStairs) {
    HostFixture f;
    auto plain = testing::PlainKind();
    for (int row = 1; row < 4; ++row) testing::Put(f.sequence.window, plain, 5, row, 5);
    testing::Put(f.sequence.window, plain, 20, 1, 20);  // outside the box
    f.host.CreateMeshAroundStairs(3, 8, 1, 4, 3, 8);
    // A face takes two triangles, so six indices. The column's three cubes show four sides each
    // and one top, 13 faces; the cube at (20, 1, 20) would make it 18.
    EXPECT_EQ(f.host.stairsMesh->Data().indices.size() / 6, 3u * 4u + 1u);
}

}  // namespace
}  // namespace game
