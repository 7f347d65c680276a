#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "game/construction/ChunkMeshHost.h"
#include "game/construction/MeshController.h"
#include "game/construction/SequenceStream.h"
#include "game/foundation/Controller.h"
#include "tests/game/construction/SequenceFixture.h"
#include "tests/support/FakeBlockWorldHost.h"

namespace game {
namespace {

// The block world over the real build sequence: the ground floor of a new location drops in block
// by block and every block ends in the build window.
class MeshControllerSequenceTest : public ::testing::Test {
protected:
    MeshControllerSequenceTest() : app(scene), stream(build.sequence) {
        engine::GameObject* owner = scene.CreateObject("World");
        owner->SetActive(false);
        mesh = owner->AddComponent<MeshController>();
        mesh->sequence = &stream;
        mesh->levels = &host;
        mesh->idleSpeed = 60;
        owner->SetActive(true);
        build.sequence.world = mesh;
    }
    ~MeshControllerSequenceTest() override { Controller::mesh = nullptr; }

    testing::SequenceFixture build;
    engine::Scene scene;
    engine::Application app;
    SequenceStream stream;
    FakeBlockWorldHost host;
    MeshController* mesh;

    int CellsInWindow() const {
        int n = 0;
        for (int x = 0; x < BlockStream::WIDTH; ++x) {
            for (int row = 0; row < BlockStream::HEIGHT; ++row) {
                for (int z = 0; z < BlockStream::DEPTH; ++z) n += stream.HasBlockAt(x, row, z) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(MeshControllerSequenceTest, SettledCubesReachTheChunkMeshesLateInTheFrame) {
    engine::GameObject* oldLevels = scene.CreateObject("OldLevels");
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Lit"));
    ChunkMeshHost chunks(build.sequence, *oldLevels, material, material);
    mesh->chunkMeshes = &chunks;
    build.StartLocation();
    app.RunFrames(300, 1.0 / 60);
    size_t faces = 0;
    for (int i = 0; i < ChunkMeshes::COUNT; ++i) faces += chunks.chunks.Solid(i)->Data().indices.size();
    EXPECT_GT(faces, 0u);
    EXPECT_TRUE(mesh->TakeDirtyCells().empty());  // handed over, not left waiting
    for (int i = 0; i < ChunkMeshes::COUNT; ++i) EXPECT_FALSE(chunks.chunks.IsDirty(i)) << i;
}

TEST_F(MeshControllerSequenceTest, TheStairwellOfAFinishedFloorGoesDownWithItsBakedLevel) {
    // A floor with a stairs cell over the ground floor: when it closes the ground floor, the
    // ground floor's cells around those stairs are meshed for the view down the stairwell.
    Floor withStairs = testing::SequenceFixture::Box();
    withStairs.layout.stairs.push_back(testing::SequenceFixture::Cell(testing::SequenceFixture::TILE, 1, -1, 1));
    build.AddLayout("stairwell", withStairs);
    engine::GameObject* oldLevels = scene.CreateObject("OldLevels");
    ChunkMeshHost chunks(build.sequence, *oldLevels, nullptr, nullptr);
    mesh->chunkMeshes = &chunks;
    host.levelsCount = 2;  // the ground floor closes as floor 1
    build.StartLocation();
    build.Queue("stairwell");
    for (int frame = 0; frame < 600 && oldLevels->ChildCount() == 0; ++frame) app.RunFrame(1.0 / 60);
    ASSERT_EQ(oldLevels->ChildCount(), 1) << "the ground floor was baked ";
    const engine::MeshData& stairwell = chunks.stairsMesh->Data();
    ASSERT_GT(stairwell.VertexCount(), 0u);
    // It stands where the ground floor now is, below the row of the floor being built, and not
    // among that floor's blocks.
    float top = chunks.stairs->GetTransform().Position().y;
    float highest = -1e9f;
    for (const glm::vec3& at : stairwell.positions) highest = std::max(highest, at.y + top);
    EXPECT_LE(highest, static_cast<float>(build.sequence.offset));
    EXPECT_EQ(chunks.stairs->GetTransform().Position().y, oldLevels->GetChild(0).GetTransform().Position().y);
}

TEST_F(MeshControllerSequenceTest, GroundFloorDropsAndSettlesIntoTheWindow) {
    build.StartLocation();
    const int shown = CellsInWindow();  // the ground tiles are placed at once
    const int blocks = build.sequence.GetCountToEnd();
    ASSERT_GT(blocks, 0);
    EXPECT_EQ(stream.CurrentSize(), build.map.cur->size);
    app.RunFrames(300, 1.0 / 60);
    EXPECT_FALSE(stream.HasNext());
    EXPECT_EQ(host.Count("AddBlock"), blocks);
    int ends = 0;
    for (const std::string& call : host.calls) ends += call.rfind("EndOfTheLevel", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);  // the floor's last block ends it once
    // The sequence heard the floor's last block settle, and the cubes went back to their pool.
    EXPECT_EQ(build.levels.lastBlocks, 1);
    EXPECT_GE(CellsInWindow(), shown);
    for (Bounce* cube : mesh->CubePool()) EXPECT_FALSE(cube->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stream.HasBlockAt(-1, 0, 0));
    EXPECT_FALSE(stream.HasBlockAt(0, BlockStream::HEIGHT, 0));
    // Every block's money arrived: blocks x 10 in coins.
    double paid = 0;
    for (double value : host.coinsFlew) paid += value;
    EXPECT_EQ(paid, 10.0 * blocks);
}

}  // namespace
}  // namespace game
