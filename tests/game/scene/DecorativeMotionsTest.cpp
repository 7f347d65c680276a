/*
 * Checks motions that are only for show: asteroids crossing below a field, objects spinning at a
 * speed, and a gold block turning with the clock. The tests run whole frames of 1/64 s and compare
 * transforms and path progress with values worked out from speed and time. The clock and the
 * shared random generator are global, so the base fixture resets both before each test. Asteroids
 * start with Show and stop through Hide, which reports back by callback, and the field goes off
 * once the asteroids have reported.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scene/Asteroids.h"
#include "game/scene/Rotator.h"

namespace game {
namespace {

constexpr double DT = 1.0 / 64.0;

class DecorativeMotionsTest : public ::testing::Test {
protected:
    DecorativeMotionsTest() : app(scene) {
        engine::Time::Reset();
        // A fixed seed makes the random draws repeat from run to run, so the checks on ranges and
        // counts below cannot pass one time and fail the next.
        engine::Random::Shared().Seed(5);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.RunFrame(DT);
    }
    // Runs frames until the asteroid's path has gone past the share.
    void RunTo(const Asteroid& asteroid, float share) {
        while (asteroid.PathTween().ElapsedPercentage() < share) app.RunFrame(DT);
    }
    engine::Scene scene;
    engine::Application app;
};

class AsteroidsTest : public DecorativeMotionsTest {
protected:
    // Builds the belt switched off, with its three asteroids in place as children before the field
    // component is added. Tests begin the motion with Show.
    AsteroidsTest() {
        engine::GameObject* belt = scene.CreateObject("Asteroids");
        belt->SetActive(false);
        for (int i = 0; i < 3; ++i) scene.CreateObject("Asteroid", belt)->AddComponent<Asteroid>();
        field = belt->AddComponent<Asteroids>();
    }
    Asteroid& First() const { return *field->Members().front(); }
    Asteroids* field;
};

TEST_F(AsteroidsTest, APathRunsFromTheXAxisToTheZAxisBelowTheFieldAtSixUnitsASecond) {
    field->Show();
    ASSERT_TRUE(field->IsShowing);
    ASSERT_EQ(field->Members().size(), 3u);
    for (Asteroid* asteroid : field->Members()) {
        glm::vec3 start = asteroid->GetTransform().LocalPosition();
        bool onX = std::abs(start.z) < 1e-4f, onZ = std::abs(start.x) < 1e-4f;
        // Just one of the two holds: the start is on one axis and away from the origin.
        EXPECT_TRUE(onX != onZ);
        // d from 60 to 100: 18 to 30 below, taking d / 6 seconds.
        EXPECT_GE(-start.y, 18.0f - 1e-3f);
        EXPECT_LE(-start.y, 30.0f + 1e-3f);
        // Turns the depth back into d, as the depth is 0.3 * d: 18 below gives 60 and a path of 10
        // s, 30 below gives 100 and 16.7 s.
        double d = -start.y / 0.3;
        EXPECT_NEAR(asteroid->PathTween().Duration(), d / 6.0, 1e-3);
        float scale = asteroid->GetTransform().LocalScale().x;
        EXPECT_GE(scale, 0.2f);
        EXPECT_LE(scale, 1.0f);
    }
    float y = First().GetTransform().LocalPosition().y;
    First().GetTransform().SetLocalPosition(First().GetTransform().LocalPosition() - glm::vec3(0, 3.65f, 0));
    Run(64);
    // The path moves x and z only, so the block world can lower an asteroid in flight.
    EXPECT_NEAR(First().GetTransform().LocalPosition().y, y - 3.65f, 1e-4f);
}

TEST_F(AsteroidsTest, HidingStopsAtOnceNearEitherEndAndAfterThePathInTheMiddle) {
    struct Case {
        float share;
        bool reportsAtOnce;
    };
    for (Case c : {Case{0.05f, true}, Case{0.5f, false}, Case{0.95f, true}}) {
        field->Show();
        // A frame is at most 1/640 of a path, the shortest taking 10 s, so the share is overshot
        // only slightly.
        RunTo(First(), c.share);
        int reports = 0;
        First().Hide([&reports] { ++reports; });
        EXPECT_EQ(reports, c.reportsAtOnce ? 1 : 0) << c.share;
        // 20 s outlast the longest path of 16.7 s, so a report that is still missing afterwards
        // will not come.
        for (int i = 0; i < 64 * 20 && reports == 0; ++i) app.RunFrame(DT);
        EXPECT_EQ(reports, 1) << c.share;
        EXPECT_FALSE(First().PathTween().IsActive()) << c.share << ": no new path after the report";
        // Switches the field off so that the next case's Show starts from a stopped field.
        field->GetGameObject().SetActive(false);
    }
}

TEST_F(AsteroidsTest, TheFieldSwitchesOffWhenTheLastAsteroidHasReportedAndShowsAgainAfresh) {
    field->Show();
    Run(64 * 3);
    field->Hide();
    for (int i = 0; i < 64 * 20 && field->IsShowing; ++i) app.RunFrame(DT);
    EXPECT_FALSE(field->IsShowing);
    EXPECT_FALSE(field->GetGameObject().ActiveSelf());
    field->Show();
    for (Asteroid* asteroid : field->Members()) {
        // The stop mark left by the earlier Hide has to be cleared, and a new path has to be
        // running.
        EXPECT_FALSE(asteroid->isStopped);
        EXPECT_TRUE(asteroid->PathTween().IsActive());
    }
}

TEST_F(DecorativeMotionsTest, ARotatorSpinsAboutItsUpAxisInADirectionDrawnAtRandom) {
    int turnedBack = 0;
    for (int i = 0; i < 40; ++i) {
        auto* rotator = scene.CreateObject("Pickup")->AddComponent<Rotator>();
        // SetSpeed keeps the size and draws the sign, so about half of the 40 should be negative;
        // the bounds only rule out a one-sided draw.
        rotator->SetSpeed(90.0f);
        EXPECT_EQ(std::abs(rotator->speed), 90.0f);
        if (rotator->speed < 0) ++turnedBack;
    }
    EXPECT_GT(turnedBack, 5);
    EXPECT_LT(turnedBack, 35);
    auto* still = scene.CreateObject("Prop")->AddComponent<Rotator>();
    still->SetSpeed(0.0f);
    auto* spinning = scene.CreateObject("Prop")->AddComponent<Rotator>();
    // Written to the field directly, which skips the random sign: 90 degrees a second for 32
    // frames gives +45.
    spinning->speed = 90.0f;
    Run(32);
    EXPECT_NEAR(still->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(spinning->GetTransform().LocalEulerAngles().y, 45.0f, 0.01f);
}

TEST_F(DecorativeMotionsTest, AGoldBlockTurnsWithTheGameTimeNotFrameByFrame) {
    auto* block = scene.CreateObject("Gold")->AddComponent<RotateGoldBlock>();
    block->speedY = 30.0f;
    Run(64);
    EXPECT_NEAR(block->GetTransform().LocalEulerAngles().y, 30.0f, 0.5f);
    // The block sets its angle from the game time instead of adding to the present one, so the 200
    // is gone after one frame: 30 * 65 / 64 is about 30.47.
    block->GetTransform().SetLocalEulerAngles(glm::vec3(0, 200, 0));
    Run(1);
    EXPECT_NEAR(block->GetTransform().LocalEulerAngles().y, 30.0f + 30.0f / 64.0f, 0.5f);
}

}  // namespace
}  // namespace game
