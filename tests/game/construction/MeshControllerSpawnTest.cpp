/*
 * Checks how the controller turns a BlockInfo into an object in the scene: its rotation and
 * resting point, the camera it steers and the host calls its order flags cause. Most tests call
 * CreateBlock directly and find the new drop by its x through DropOf, so blocks within a test need
 * different columns. One test feeds a small floor through the stream and runs frames until it has
 * settled, and another places blocks with no fall at all.
 */
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/MeshData.h"
#include "engine/core/Rotation.h"
#include "game/foundation/BlockOrderMask.h"
#include "tests/game/construction/MeshControllerFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

class MeshControllerSpawnTest : public MeshControllerFixture {
protected:
    // The mesh data is empty: having a mesh is enough to make the block stand as its own object,
    // and symmetry decides how mirroring turns it.
    static std::shared_ptr<MeshBlock> OwnMesh(int symmetry, BlockModelType type = BlockModelType::CUSTOM) {
        auto kind = Kind(type, BlockGroup::FURNITURE);
        kind->mesh = std::make_shared<engine::MeshData>();
        kind->symmetry = symmetry;
        return kind;
    }
};

TEST_F(MeshControllerSpawnTest, OwnMeshBlocksStandTurnedByRotationMirrorsAndSymmetry) {
    struct Case {
        int symmetry, d, xs, zs, ys;
        float pitch, yaw, lift;
    };
    // All rows start from a yaw of 90. Upside down, symmetry 0 keeps it, while symmetry 2 adds 90
    // and gives 180. The mirrored last two rows gain 180 and end at 270.
    const Case cases[] = {
        {0, 90, 0, 0, 0, 0, 90, 0},
        {0, 90, 0, 0, -1, 180, 90, 1},     // upside down: turned over and one row higher
        {2, 90, 0, 0, -1, 180, 180, 1},
        {2, 90, -1, -1, 0, 0, 270, 0},
        {1, 90, -1, 0, 0, 0, 270, 0},
    };
    int x = 0;
    for (const Case& c : cases) {
        BlockInfo info = Block(++x, 2, 5, 0, OwnMesh(c.symmetry));
        info.parameters.d = c.d;
        info.parameters.xs = c.xs;
        info.parameters.zs = c.zs;
        info.parameters.ys = c.ys;
        mesh->CreateBlock(info, 0.0f);
        Bounce* drop = DropOf(x);
        ASSERT_NE(drop, nullptr);
        glm::quat expected = engine::Rotation::FromEuler(c.pitch, c.yaw, 0.0f);
        // The difference is measured as an angle because q and -q are the same rotation, so
        // comparing components could fail for an equal one.
        EXPECT_LT(engine::Rotation::Angle(drop->GetTransform().Rotation(), expected), 0.01f) << c.yaw;
        // Level 2 plus the offset of 1 gives row 3, and a block turned upside down rests at 4. The
        // lift makes up for the mesh then hanging below its origin.
        EXPECT_EQ(drop->target, glm::vec3(x, 3 + c.lift, 5)) << c.yaw;  // rests on its cell (offset 1)
        EXPECT_EQ(drop->type.mesh, &drop->GetGameObject());
        EXPECT_EQ(drop->type.yUp, c.ys == -1);
    }
}

TEST_F(MeshControllerSpawnTest, PlainCubesStandUnturnedAndTheCameraFollowsEveryBlockButCharacters) {
    BlockInfo info = Block(7, 0, 9);
    // The turn is set on purpose: a plain cube has to ignore it, as the identity rotation below
    // shows.
    info.parameters.d = 90;
    mesh->CreateBlock(info, 0.05f);
    Bounce* drop = DropOf(7);
    ASSERT_NE(drop, nullptr);
    EXPECT_LT(engine::Rotation::Angle(drop->GetTransform().Rotation(), glm::quat(1, 0, 0, 0)), 1e-4f);
    EXPECT_EQ(drop->time, 0.05f);  // starts its fall as late as its step was
    EXPECT_EQ(camera->target.x, 7.0f);
    EXPECT_EQ(camera->target.z, 9.0f);
    mesh->CreateBlock(Block(20, 0, 20, 0, Kind(BlockModelType::NPC, BlockGroup::NPC)), 0.05f);
    EXPECT_EQ(camera->target.x, 7.0f);
    ASSERT_NE(DropOf(20), nullptr);
    EXPECT_EQ(DropOf(20)->time, 0.0f);  // characters drop from the top at once
}

TEST_F(MeshControllerSpawnTest, OrderFlagsCountTheFloorAndMarkItsLastBlock) {
    host.levelsCount = 12;
    mesh->CreateBlock(Block(1, 0, 1, BlockOrderMask::FIRST | BlockOrderMask::FIRST_OF_THE_FLOOR), 0.0f);
    // The block itself was given no level. It takes the host's count of 12 when it opens the
    // floor.
    EXPECT_EQ(DropOf(1)->type.level, 12);
    stream.center = glm::ivec3(10, 0, 12);
    stream.size = glm::ivec3(6, 4, 8);
    BlockInfo last = Block(2, 0, 1, BlockOrderMask::LAST | BlockOrderMask::LAST_OF_THE_FLOOR);
    last.level = 12;
    mesh->CreateBlock(last, 0.0f);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"FirstBlockOfTheFloor", "CreateLastBlockOfTheFloor 12"}));
    EXPECT_EQ(camera->axis, glm::vec3(10, 0, 12));
    // The bounds are the floor's centre plus its size on each axis: 10 + 6 = 16 for x and 12 + 8 =
    // 20 for z.
    EXPECT_EQ(camera->targetMaxBounds, glm::vec2(16, 20));
}

TEST_F(MeshControllerSpawnTest, UnknownItemIsLeftOutWithAWarningNamingIt) {
    BlockInfo info = Block(4, 0, 4, 0, OwnMesh(0));
    info.parameters.i = "vase";
    tests::LogCapture log;
    mesh->CreateBlock(info, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "'vase'"));
    // Only the item is left out. The block that should have carried it is still created.
    EXPECT_EQ(ActiveCount(mesh->CustomPool()), 1);
}

TEST_F(MeshControllerSpawnTest, AFloorDropsLandsAndSettlesIntoTheWindow) {
    engine::Application app(scene);
    for (int x = 0; x < 4; ++x) {
        // The flags frame the floor: x = 0 opens it and x = 3 closes it, and the closing block
        // carries the level that EndOfTheLevel reports.
        int mask = x == 0 ? BlockOrderMask::FIRST : x == 3 ? BlockOrderMask::LAST : 0;
        stream.blocks.push_back(Block(x, 0, 2, mask));
    }
    stream.blocks.back().level = 5;
    // Five seconds cover the drops, the landings and the flights of the coins, so the pools can be
    // checked for being at rest.
    app.RunFrames(300, 1.0 / 60);
    EXPECT_EQ(stream.handedOut.size(), 4u);
    EXPECT_EQ(host.Count("AddBlock"), 4);
    EXPECT_EQ(host.Count("EndOfTheLevel 5"), 1);
    EXPECT_EQ(stream.ready.size(), 4u);
    EXPECT_EQ(ActiveCount(mesh->CubePool()), 0);  // merged cubes go back to their pool
    int smoke = 0;  // and the landing puffs to theirs
    for (engine::GameObject* puff : mesh->SmokePool()) smoke += puff->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(smoke, 0);
    EXPECT_EQ(mesh->TakeDirtyCells().size(), 4u);
    // Every block's money arrived as coins: four blocks' worth in all.
    double paid = 0;
    for (double value : host.coinsFlew) paid += value;
    // Coins may merge several blocks depending on the landing times, so the sum is compared and
    // not the number of coins: 4 * 10 = 40.
    EXPECT_EQ(paid, 40.0);
}

TEST_F(MeshControllerSpawnTest, PlacedWithoutFallCubesGoToTheChunksAndOwnMeshesStandAtOnce) {
    mesh->CreateBlockWithoutFall(Block(3, 1, 3), false);
    // Level 1 plus the offset of 1 is row 2. The cube is drawn by the chunks from there, so its
    // pooled object is already back.
    EXPECT_EQ(mesh->TakeDirtyCells(), (std::vector<glm::ivec3>{{3, 2, 3}}));
    EXPECT_EQ(ActiveCount(mesh->CubePool()), 0);
    BlockInfo door = Block(5, 0, 5, 0, OwnMesh(0, BlockModelType::DOOR));
    mesh->CreateBlockWithoutFall(door, false);
    ASSERT_EQ(ActiveCount(mesh->CustomPool()), 1);
    for (Bounce* bounce : mesh->CustomPool()) {
        // The pool also holds objects not in use, whose positions say nothing about the door.
        if (!bounce->GetGameObject().ActiveSelf()) continue;
        EXPECT_FALSE(bounce->IsRunning());
        glm::vec3 p = bounce->GetTransform().Position();
        // With no turn set, the shift goes toward -x and -z, giving 4.59375 on both axes. The
        // height is not shifted: level 0 plus the offset is 1.
        EXPECT_NEAR(p.x, 5 - 0.40625f, 1e-5f);  // a door stands shifted along its own axes
        EXPECT_NEAR(p.z, 5 - 0.40625f, 1e-5f);
        EXPECT_EQ(p.y, 1.0f);
    }
}

}  // namespace
}  // namespace game
