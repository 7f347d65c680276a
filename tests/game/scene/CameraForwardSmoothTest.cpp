/*
 * Checks how the camera follows the building: field of view, distance, pan, pinch, scroll mode and
 * rotation. Calls change target values at once, and the smoothed values approach them as frames
 * run, so tests either read a target directly or run enough frames for the view to settle. The
 * camera and the block controller point at each other and read a fake block stream for the floor
 * size.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/construction/MeshController.h"
#include "game/scene/CameraForwardSmooth.h"
#include "tests/support/FakeBlockStream.h"

namespace game {
namespace {

constexpr double DT = 1.0 / 60.0;

class CameraForwardSmoothTest : public ::testing::Test {
protected:
    CameraForwardSmoothTest() : app(scene) {
        engine::GameObject* object = scene.CreateObject("Main Camera");
        object->SetTag("MainCamera");
        lens = object->AddComponent<engine::Camera>();
        camera = object->AddComponent<CameraForwardSmooth>();
        engine::GameObject* world = scene.CreateObject("World");
        // The object stays inactive until its block stream and camera are assigned, so the
        // controller does not become active with those pointers unset.
        world->SetActive(false);
        blocks = world->AddComponent<MeshController>();
        blocks->sequence = &stream;
        blocks->cameraSmooth = camera;
        world->SetActive(true);
        camera->blocks = blocks;
    }

    engine::Scene scene;
    engine::Application app;
    FakeBlockStream stream;
    engine::Camera* lens;
    CameraForwardSmooth* camera;
    MeshController* blocks;
};

TEST_F(CameraForwardSmoothTest, PublishesItselfAsTheMainCamera) { EXPECT_EQ(CameraForwardSmooth::main, lens); }

TEST_F(CameraForwardSmoothTest, FieldOfViewFollowsRateHoldingAndFloorHeight) {
    struct Case {
        int speed, perClick;
        bool hold;
        int floorHeight;
        GameMode mode;
        float expected;
    };
    // The rate counts double up to 70, and the blocks per click are added, doubled while holding.
    // Row one gives 2 * 5 + 1 = 11. A floor height of 12 adds 20, while 10 adds nothing.
    const Case cases[] = {
        {5, 1, false, 6, GameMode::AUTO, 11.0f / 6 + 28},  // the idle rate: about 29.83
        {70, 1, true, 12, GameMode::AUTO, 55.0f},           // (140 + 2 + 20) / 6 + 28
        {200, 4, true, 10, GameMode::AUTO, (140.0f + 8) / 6 + 28},  // the rate counts up to 70
        {60, 8, true, 20, GameMode::TAP, 45.0f},            // the tap challenge: fixed
    };
    for (const Case& c : cases) {
        blocks->blocksSpeed = c.speed;
        blocks->blocksPerClick = c.perClick;
        blocks->isHold = c.hold;
        blocks->mode = c.mode;
        stream.size.y = c.floorHeight;
        EXPECT_NEAR(camera->TargetFieldOfView(), c.expected, 1e-4f) << c.speed;
    }
    // The loop leaves the tap challenge set, so ten seconds of frames ease the lens to 45.
    app.RunFrames(600, DT);  // eases to the last case
    EXPECT_NEAR(lens->fieldOfView, 45.0f, 0.05f);
}

TEST_F(CameraForwardSmoothTest, FollowsSpawnedBlocksAndLooksDownFromSixtyUnits) {
    camera->SetTarget(glm::vec3(20, 7, 8));
    app.RunFrames(600, DT);
    EXPECT_NEAR(camera->smoothTarget.x, 20.0f, 0.01f);
    EXPECT_NEAR(camera->smoothTarget.z, 8.0f, 0.01f);
    EXPECT_NEAR(camera->smoothTarget.y, game::CameraForwardSmooth::REST_HEIGHT, 0.01f);  // the block's height is not followed
    glm::vec3 fromTarget = camera->GetTransform().Position() - camera->smoothTarget;
    EXPECT_NEAR(glm::length(fromTarget), 60.0f, 0.01f);
    // The view looks down at 51 degrees, so the height is 60 * sin(51), about 46.6. The remaining
    // 37.8 is horizontal and splits into about 26.7 along each axis.
    EXPECT_NEAR(fromTarget.y, 60.0f * std::sin(51.0f * engine::Mathf::DEG2RAD), 0.01f);
    // Yaw 45: the camera stands back along -x and -z equally.
    EXPECT_NEAR(fromTarget.x, fromTarget.z, 0.01f);
    EXPECT_LT(fromTarget.x, 0.0f);
}

TEST_F(CameraForwardSmoothTest, FinishedFloorMovedDownGlidesTheViewBackUpToTheTop) {
    camera->SetY(0);
    app.RunFrames(10, DT);
    glm::vec3 before = camera->GetTransform().Position();
    camera->ChangeY(4.0f);  // the finished levels moved down by a floor
    // The camera drops with the floors in the same call, so the picture does not jump. The target
    // stays at 2, and the glide back up comes from the smoothing.
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, before.y - 4.0f);
    EXPECT_FLOAT_EQ(camera->target.y, 2.0f);
    app.RunFrame(DT);
    EXPECT_LT(camera->smoothTarget.y, 2.0f);
    app.RunFrames(300, DT);
    EXPECT_NEAR(camera->smoothTarget.y, 2.0f, 0.01f);
    EXPECT_NEAR(camera->GetTransform().Position().y, before.y, 0.01f);
}

TEST_F(CameraForwardSmoothTest, PinchStaysWithinItsLimitsAndANewBlockResetsTheDistanceAfterIt) {
    // A factor below 1 moves the camera away and one above 1 brings it closer; the distance stops
    // at 100 and 30.
    camera->Scale(0.1f);
    EXPECT_EQ(camera->targetCameraDistance, 100.0f);
    camera->Scale(10.0f);
    EXPECT_EQ(camera->targetCameraDistance, 30.0f);
    camera->SetTarget(glm::vec3(3, 0, 3));  // pinch still on: kept
    EXPECT_EQ(camera->targetCameraDistance, 30.0f);
    // Must come before SetTarget, because a new block restores the distance of 60 only once the
    // pinch is off.
    camera->TurnOffUserInputScale();
    camera->SetTarget(glm::vec3(3, 0, 3));
    EXPECT_EQ(camera->targetCameraDistance, 60.0f);
}

TEST_F(CameraForwardSmoothTest, PanStaysWithinTheLastFloorsBounds) {
    camera->Translate(glm::vec2(100, 100));  // before any floor: 0 to 30
    EXPECT_EQ(camera->target.x, 30.0f);
    EXPECT_EQ(camera->target.z, 30.0f);
    // The lower bounds are the centre minus the size: 14 - 6 = 8 for x and 14 - 8 = 6 for z.
    camera->SetAxis(glm::ivec3(14, 0, 14), glm::ivec3(6, 4, 8));
    camera->Translate(glm::vec2(-100, -100));
    EXPECT_EQ(camera->target.x, 8.0f);
    EXPECT_EQ(camera->target.z, 6.0f);
    camera->SetTarget(glm::vec3(14, 0, 14));  // panning: blocks do not move the view
    EXPECT_EQ(camera->target.x, 8.0f);
}

TEST_F(CameraForwardSmoothTest, ScrollModeIgnoresBlocksAndRestoresTheViewWhenItEnds) {
    camera->SetScrollModeInput(true);
    EXPECT_EQ(camera->targetCameraDistance, 90.0f);
    camera->SetTarget(glm::vec3(3, 0, 3));
    EXPECT_EQ(camera->target.x, 14.0f);
    EXPECT_EQ(camera->targetCameraDistance, 90.0f);
    // Turns the view during scroll mode, to show that leaving the mode restores the yaw of 45 as
    // well as the distance.
    camera->targetRotationY = 120;
    camera->SetScrollModeInput(false);
    EXPECT_EQ(camera->targetCameraDistance, 60.0f);
    EXPECT_EQ(camera->targetRotationY, 45.0f);
    EXPECT_EQ(camera->ySmoothTime, 1.0f);
}

TEST_F(CameraForwardSmoothTest, LargeTwistTurnsTheShortWay) {
    app.RunFrames(5, DT);
    // Two full turns back plus 4 degrees, so the yaw should end at 45 + 4 = 49.
    camera->Rotate(-716.0f);  // the same as +4 degrees
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 600; ++i) {
        app.RunFrame(DT);
        float yaw = engine::Mathf::Repeat(camera->smoothRotationY, 360.0f);
        // Tracking the extremes catches a turn the long way round, which would end at the same yaw
        // but leave the narrow band on its way.
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
    }
    EXPECT_GE(lowest, 44.9f);
    EXPECT_LE(highest, 49.1f);
    EXPECT_NEAR(engine::Mathf::Repeat(camera->smoothRotationY, 360.0f), 49.0f, 0.05f);
}

TEST_F(CameraForwardSmoothTest, OuterWallOrbitOnlyWithAutoRotate) {
    camera->SetOuterWalls(0.5f);
    EXPECT_EQ(camera->targetRotationY, 45.0f);
    camera->autoRotate = true;
    camera->SetOuterWalls(0.5f);
    // Half of the wall walk is half a turn: 45 + 180 = 225.
    EXPECT_EQ(camera->targetRotationY, 225.0f);
}

TEST_F(CameraForwardSmoothTest, ManualModeFreezesTheCamera) {
    camera->manual = true;
    glm::vec3 before = camera->GetTransform().Position();
    camera->SetTarget(glm::vec3(25, 0, 25));
    app.RunFrames(60, DT);
    EXPECT_EQ(camera->GetTransform().Position(), before);
    camera->manual = false;
    // SetTarget is not called again: the target given during manual mode was kept, and the view
    // moves to it once the mode ends.
    app.RunFrames(600, DT);
    EXPECT_NEAR(camera->smoothTarget.x, 25.0f, 0.01f);
}

}  // namespace
}  // namespace game
