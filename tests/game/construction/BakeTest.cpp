/*
 * Checks where blocks with their own mesh are placed and how finished floors are turned into
 * static meshes. BlockPlacement gives the pose of a live block, and the baker's output is compared
 * vertex by vertex with that pose, so the building does not jump when a bake replaces live blocks.
 * Face counts on a small hollow cube show which cube faces a bake keeps. The later tests follow
 * the level objects under one parent: each finished floor pushes the stack down by its height, and
 * the lowest levels go once there are more than forty.
 */
#include "game/construction/LevelBaker.h"

#include <gtest/gtest.h>

#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/construction/BlockPlacement.h"
#include "game/scene/Door.h"
#include "tests/game/construction/ConstructionFixture.h"

namespace game {
namespace {

using testing::Put;

std::shared_ptr<MeshBlock> OwnMesh(BlockModelType type, BlockGroup group, int symmetry = 0) {
    auto kind = testing::Kind(type, group, true);
    kind->symmetry = symmetry;
    // One triangle near the cell's origin, so a placed copy shows where the block stands.
    kind->mesh->positions = {{0, 0, 0}, {0, 1, 0}, {0.25f, 0, 0}};
    kind->mesh->indices = {0, 1, 2};
    return kind;
}

BlockInfo Turned(const std::shared_ptr<MeshBlock>& kind, int d, int xs, int zs, int ys) {
    // The block stands at x 4 and z 7, the numbers that the placement tests expect back in the
    // pose.
    BlockInfo info = testing::Block(kind, 4, 0, 7);
    info.parameters.d = d;
    info.parameters.xs = xs;
    info.parameters.zs = zs;
    info.parameters.ys = ys;
    return info;
}

// The rows show which mirrors count for which symmetry. With symmetry 2 a mirror in x takes yaw 0
// to 90, a mirror in z takes 180 to 90, and both together add a half turn, 90 to 270. With
// symmetry 1 a mirror in x adds the half turn and one in z is ignored. With symmetry 0 neither has
// an effect.
TEST(BlockPlacementTest, OwnMeshesFollowTheOrientationRule) {
    struct Case {
        const char* name;
        int symmetry, d, xs, zs, ys;
        float yaw, pitch, lift;
    } cases[] = {
        {"plain rotation", 0, 90, 0, 0, 0, 90, 0, 0},
        {"upside down", 0, 90, 0, 0, -1, 90, 180, 1},
        {"symmetric both ways, upside down", 2, 90, 0, 0, -1, 180, 180, 1},
        {"symmetric both ways, mirrored twice", 2, 90, -1, -1, 0, 270, 0, 0},
        {"symmetric both ways, mirrored in x", 2, 0, -1, 0, 0, 90, 0, 0},
        {"symmetric both ways, mirrored in z", 2, 180, 0, -1, 0, 90, 0, 0},
        {"symmetric in x, mirrored in x", 1, 90, -1, 0, 0, 270, 0, 0},
        {"symmetric in x, mirrored in z", 1, 90, 0, -1, 0, 90, 0, 0},
        {"no symmetry ignores mirrors", 0, 180, -1, -1, 0, 180, 0, 0},
    };
    for (const Case& c : cases) {
        auto kind = OwnMesh(BlockModelType::CUSTOM, BlockGroup::FURNITURE, c.symmetry);
        BlockPose pose = BlockPlacement::Place(Turned(kind, c.d, c.xs, c.zs, c.ys), 3);
        glm::quat expected = engine::Rotation::FromEuler(c.pitch, c.yaw, 0);
        EXPECT_LT(engine::Rotation::Angle(pose.rotation, expected), 0.01f) << c.name;
        // An upside-down block is turned about the x axis at its origin, which would put it below
        // its cell. The lift of 1 brings it back: from row 3 it stands at height 4.
        EXPECT_EQ(pose.position, glm::vec3(4, 3 + c.lift, 7)) << c.name;
    }
}

TEST(BlockPlacementTest, PlainCubesStandUnturnedAndDoorsShiftAlongTheirOwnAxes) {
    // Turn, mirror and upside-down flag are all set here, yet the pose must be the bare cell with
    // the identity rotation, without the lift that an own mesh gets.
    BlockInfo cube = Turned(testing::PlainKind(), 90, -1, 0, -1);
    BlockPose plain = BlockPlacement::Place(cube, 2);
    EXPECT_EQ(plain.position, glm::vec3(4, 2, 7));
    EXPECT_EQ(plain.rotation, glm::quat(1, 0, 0, 0));

    auto door = OwnMesh(BlockModelType::DOOR, BlockGroup::DOOR);
    BlockPose unturned = BlockPlacement::Place(Turned(door, 0, 0, 0, 0), 2);
    EXPECT_NEAR(unturned.position.x, 4 - 0.40625f, 1e-5f);
    EXPECT_NEAR(unturned.position.z, 7 - 0.40625f, 1e-5f);
    // A quarter turn takes the door's own -z towards -x and its own -x towards +z.
    BlockPose turned = BlockPlacement::Place(Turned(door, 90, 0, 0, 0), 2);
    EXPECT_NEAR(turned.position.x, 4 - 0.40625f, 1e-5f);
    EXPECT_NEAR(turned.position.z, 7 + 0.40625f, 1e-5f);
}

// A 3 x 3 x 3 block of cubes whose centre is an empty inner cell.
BuildWindow HollowCube() {
    BuildWindow window;
    auto plain = testing::PlainKind();
    for (int x = 0; x < 3; ++x) {
        for (int row = 0; row < 3; ++row) {
            for (int z = 0; z < 3; ++z) Put(window, plain, 5 + x, row, 5 + z);
        }
    }
    // The cell is emptied and marked as well, because the two are read separately: the mark hides
    // the side faces towards the hollow in a bake, while the stairs mesh looks only at what is
    // empty.
    window.Empty(6, 1, 6);
    window.MarkInner(6, 1, 6);
    return window;
}

TEST(LevelBakerTest, ABakedFloorKeepsOnlyItsShell) {
    BuildWindow window = HollowCube();
    BakedRows baked = LevelBaker::BakeRows(window, 3);
    // Outside: 9 top faces and 4 x 9 side faces; inside the hollow only the top face of the cube
    // below it is left (top faces do not look at inner marks).
    EXPECT_EQ(baked.solid.indices.size() / 6, 46u);
    EXPECT_EQ(baked.translucent.VertexCount(), 0u);
    // The stairs mesh ignores inner marks and shows the hollow's four side faces too.
    engine::MeshData stairs = LevelBaker::StairsMesh(window, {0, 0, 0}, {30, 3, 30});
    EXPECT_EQ(stairs.indices.size() / 6, 50u);
    // Rows past the height are not baked, but still cover the tops of the row below.
    EXPECT_EQ(LevelBaker::BakeRows(window, 1).solid.indices.size() / 6, 1u + 12u);
}

TEST(LevelBakerTest, OwnMeshesStandWhereLiveBlocksStand) {
    BuildWindow window;
    auto sofa = OwnMesh(BlockModelType::CUSTOM, BlockGroup::FURNITURE);
    auto door = OwnMesh(BlockModelType::DOOR, BlockGroup::DOOR);
    auto pane = OwnMesh(BlockModelType::TRANSLUCENT, BlockGroup::TRANSLUCENT);
    BlockInfo turnedSofa = Turned(sofa, 90, 0, 0, -1);
    window.Set(4, 1, 7, turnedSofa);
    window.Set(8, 1, 8, Turned(door, 180, 0, 0, 0));
    window.Set(9, 0, 9, Turned(pane, 0, 0, 0, 0));
    window.Set(2, 2, 2, Turned(sofa, 0, 0, 0, 0));  // above the baked rows
    BakedRows baked = LevelBaker::BakeRows(window, 2);
    // Each block brings three vertices. The solid mesh holds one sofa, since the other stands in
    // row 2 and only rows 0 and 1 are baked; the door and the pane make up the six translucent
    // ones.
    ASSERT_EQ(baked.solid.VertexCount(), 3u);
    EXPECT_EQ(baked.translucent.VertexCount(), 6u);
    // The sofa is turned and upside down, so a bake that lost the rotation or the lift would show
    // up in the positions.
    glm::mat4 live = BlockPlacement::Place(turnedSofa, 1).Matrix();
    for (size_t i = 0; i < 3; ++i) {
        glm::vec3 expected = glm::vec3(live * glm::vec4(sofa->mesh->positions[i], 1.0f));
        EXPECT_NEAR(glm::distance(baked.solid.positions[i], expected), 0.0f, 1e-5f) << i;
    }
}

TEST(LevelBakerTest, ADoorIsBakedAsItsLiveDoorStandsClosed) {
    auto kind = OwnMesh(BlockModelType::DOOR, BlockGroup::DOOR);
    BlockInfo door = Turned(kind, 180, 0, 0, 0);
    BuildWindow window;
    window.Set(8, 1, 8, door);
    BakedRows baked = LevelBaker::BakeRows(window, 2);

    engine::Scene scene;
    engine::GameObject* live = scene.CreateObject("door");
    BlockPose placed = BlockPlacement::Place(door, 1);
    live->GetTransform().SetPosition(placed.position);
    live->GetTransform().SetRotation(placed.rotation);
    live->AddComponent<Door>();  // closes it
    // The transform is read back after the Door component was added, because closing the door may
    // change the pose that was set before.
    glm::mat4 stands = BlockPose{live->GetTransform().Position(), live->GetTransform().Rotation()}.Matrix();
    ASSERT_EQ(baked.translucent.VertexCount(), kind->mesh->positions.size());
    for (size_t i = 0; i < kind->mesh->positions.size(); ++i) {
        glm::vec3 expected = glm::vec3(stands * glm::vec4(kind->mesh->positions[i], 1.0f));
        EXPECT_NEAR(glm::distance(baked.translucent.positions[i], expected), 0.0f, 1e-5f) << i;
    }
}

// The members are initialised in the order they are declared, and each needs the one before: the
// scene creates the parent object, and the baker keeps working on it. The order must not be
// changed.
struct BakerFixture {
    engine::Scene scene;
    engine::GameObject* oldLevels = scene.CreateObject("OldLevels");
    LevelBaker baker{*oldLevels, nullptr, nullptr};
    BuildWindow window = HollowCube();
    int lowestDestroyed = 0;

    BakerFixture() {
        // The callback holds a pointer to this fixture, so the fixture must not be copied or
        // moved.
        baker.onLowestDestroyed = [this] { ++lowestDestroyed; };
    }
};

TEST(LevelBakerTest, EachLevelIsBakedOnceAndTheLevelsMoveDown) {
    BakerFixture f;
    EXPECT_TRUE(f.baker.BakeFinishedFloor(f.window, 3, 1));
    // A level that was already baked is refused, and the stack must not move for it: a second
    // shift by 3 would put Level 1 at -10 below instead of -7.
    EXPECT_FALSE(f.baker.BakeFinishedFloor(f.window, 3, 1));
    EXPECT_TRUE(f.baker.BakeFinishedFloor(f.window, 4, 2));
    ASSERT_EQ(f.oldLevels->ChildCount(), 2);
    EXPECT_EQ(f.oldLevels->GetChild(0).Name(), "Level 1");
    // A new level is lowered by its own height together with those already there. Level 1 goes
    // down 3 and then 4, to -7; Level 2 goes down 4.
    EXPECT_EQ(f.oldLevels->GetChild(0).GetTransform().LocalPosition().y, -7.0f);
    EXPECT_EQ(f.oldLevels->GetChild(1).GetTransform().LocalPosition().y, -4.0f);
    EXPECT_EQ(f.oldLevels->GetChild(0).ChildCount(), 0);  // no doors or glass: no "Translucent"
    auto* renderer = f.oldLevels->GetChild(0).GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh->Data().indices.size() / 6, 46u);
    f.baker.Clear();
    EXPECT_EQ(f.oldLevels->ChildCount(), 0);
    EXPECT_TRUE(f.baker.BakeFinishedFloor(f.window, 3, 1));  // numbering starts over
}

TEST(LevelBakerTest, AtMostFortyLevelsStay) {
    BakerFixture f;
    // With a height of 1 and 41 levels the limit is passed once, so one level is destroyed and one
    // callback comes.
    for (int level = 1; level <= 41; ++level) f.baker.BakeFinishedFloor(f.window, 1, level);
    EXPECT_EQ(f.oldLevels->ChildCount(), 40);
    EXPECT_EQ(f.oldLevels->GetChild(0).Name(), "Level 2");
    EXPECT_EQ(f.lowestDestroyed, 1);

    BakerFixture g;
    // These levels are created directly under the parent, past the baker and its limit, so that a
    // single ClearBottomFloors has five to remove. The callback comes once for each.
    for (int level = 1; level <= 45; ++level) g.scene.CreateObject("Level " + std::to_string(level), g.oldLevels);
    g.baker.ClearBottomFloors();
    EXPECT_EQ(g.oldLevels->ChildCount(), 40);
    EXPECT_EQ(g.lowestDestroyed, 5);
}

TEST(LevelBakerTest, HistoryFloorsAreBakedBeneathTheLowestLevel) {
    BakerFixture f;
    engine::GameObject* only = f.baker.BakeHistoryFloor(f.window, 3, 7);
    EXPECT_EQ(only->GetTransform().LocalPosition().y, -3.0f);  // beneath itself: none was there
    f.baker.BakeFinishedFloor(f.window, 4, 9);                 // everything moves down 4
    engine::GameObject* older = f.baker.BakeHistoryFloor(f.window, 2, 6);
    ASSERT_EQ(f.oldLevels->ChildCount(), 3);
    // An older floor is inserted as the first child, so the children stay ordered from the lowest
    // level up.
    EXPECT_EQ(&f.oldLevels->GetChild(0), older);
    EXPECT_EQ(older->Name(), "Level 6");
    // The first history floor stood at -3 and was moved down 4 to -7; the older one has height 2
    // and goes directly beneath it, to -9.
    EXPECT_EQ(older->GetTransform().LocalPosition().y, -7.0f - 2.0f);
    EXPECT_EQ(f.baker.lastUpperLevel, 9);  // history bakes leave the end-of-floor numbering alone
}

TEST(LevelBakerTest, DoorsAndGlassGoToTheTranslucentChild) {
    BakerFixture f;
    // The door stands well away from the hollow cube and covers none of its faces. It is what
    // makes the child appear: the cube alone gets none.
    f.window.Set(20, 0, 20, Turned(OwnMesh(BlockModelType::DOOR, BlockGroup::DOOR), 0, 0, 0, 0));
    f.baker.BakeFinishedFloor(f.window, 3, 1);
    engine::GameObject& level = f.oldLevels->GetChild(0);
    ASSERT_EQ(level.ChildCount(), 1);
    EXPECT_EQ(level.GetChild(0).Name(), "Translucent");
}

}  // namespace
}  // namespace game
