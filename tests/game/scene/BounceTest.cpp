#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scene/Bounce.h"
#include "game/scene/LandingListener.h"

namespace game {
namespace {

// Frames of 1/64 s: exact in binary, so the phase ends fall on predictable frames.
constexpr double DT = 1.0 / 64.0;

struct Report {
    int64_t frame;
    glm::vec3 position;
    std::string sound;
    BlockInfo info;
};

class RecordingListener : public LandingListener {
public:
    std::vector<Report> hits;
    std::vector<Report> rests;
    void FirstHitOfObject(Bounce& bounce, const glm::vec3& position, const std::string& sound) override {
        hits.push_back({engine::Time::FrameCount(), position, sound, bounce.type});
    }
    void AddToMesh(engine::GameObject& object, const BlockInfo& info) override {
        rests.push_back({engine::Time::FrameCount(), object.GetTransform().Position(), "", info});
    }
};

class BounceTest : public ::testing::Test {
protected:
    BounceTest() : app(scene) {
        object = scene.CreateObject("block");
        object->GetTransform().SetPosition(glm::vec3(3, 5, 7));
        bounce = object->AddComponent<Bounce>();
        bounce->listener = &listener;
        auto kind = std::make_shared<MeshBlock>();
        kind->sound = "stone";
        bounce->type = BlockInfo(kind, BlockType{.x = 3, .y = 4, .z = 7}, "wall", false);
        bounce->type.mask = 42;
    }
    void RunUntilIdle(int maxFrames = 400) {
        for (int i = 0; i < maxFrames && bounce->IsRunning(); ++i) app.RunFrame(DT);
    }

    engine::Scene scene;
    engine::Application app;
    RecordingListener listener;
    engine::GameObject* object;
    Bounce* bounce;
};

TEST_F(BounceTest, DropInTouchesDownAfterTheFallAndRestsAfterTwoRebounds) {
    bounce->Fall(false);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 25.0f);  // 20 above the cell
    RunUntilIdle();
    // Fall: height 20 - 100 t, first below 0 at t = 13/64 (the 14th step).
    ASSERT_EQ(listener.hits.size(), 1u);
    EXPECT_EQ(listener.hits[0].frame, 14);
    // Reported where the object stood at the start of that frame: 20 - 100 * 12/64 = 1.25 up.
    EXPECT_FLOAT_EQ(listener.hits[0].position.y, 5.0f + 1.25f);
    EXPECT_EQ(listener.hits[0].sound, "stone");
    // Rebound 1: sin(10 t) below 0 after 21 steps; rebound 2: sin(20 t) after 11; rest the frame after.
    ASSERT_EQ(listener.rests.size(), 1u);
    EXPECT_EQ(listener.rests[0].frame, 14 + 21 + 11 + 1);
    EXPECT_EQ(listener.rests[0].position, glm::vec3(3, 5, 7));
    EXPECT_EQ(listener.rests[0].info.name, "wall");
    EXPECT_EQ(listener.rests[0].info.mask, 42);
}

TEST_F(BounceTest, ReboundHeightsAreQuarteredEachTime) {
    bounce->Fall(false);
    float highest[3] = {0, 0, 0};
    while (bounce->IsRunning()) {
        app.RunFrame(DT);
        int phase = bounce->Count();
        if (phase >= 1 && phase <= 2) highest[phase] = std::max(highest[phase], bounce->Height());
    }
    EXPECT_NEAR(highest[1], 1.5f, 0.01f);
    EXPECT_NEAR(highest[2], 0.375f, 0.01f);
}

TEST_F(BounceTest, StartOffsetDecidesTheTouchDownFrame) {
    struct Case {
        float offset;
        int64_t touchDownFrame;
    };
    // Beyond 0.2 s the first step is already below the cell; exactly 0.2 gives height 0, which is
    // no touch-down yet; 0.1 s leaves half the fall.
    for (Case c : {Case{0.25f, 1}, Case{0.2f, 2}, Case{0.1f, 8}}) {
        engine::Scene caseScene;
        engine::Application caseApp(caseScene);
        RecordingListener caseListener;
        auto* caseBounce = caseScene.CreateObject("block")->AddComponent<Bounce>();
        caseBounce->listener = &caseListener;
        caseBounce->Fall(false, c.offset);
        for (int i = 0; i < 20 && caseListener.hits.empty(); ++i) caseApp.RunFrame(DT);
        ASSERT_EQ(caseListener.hits.size(), 1u) << c.offset;
        EXPECT_EQ(caseListener.hits[0].frame, c.touchDownFrame) << c.offset;
    }
}

TEST_F(BounceTest, WithoutNotifyTheMotionIsTheSameButNothingIsReported) {
    bounce->Fall(false, 0.0f, false);
    int frames = 0;
    while (bounce->IsRunning()) {
        app.RunFrame(DT);
        ++frames;
    }
    EXPECT_EQ(frames, 47);
    EXPECT_TRUE(listener.hits.empty());
    EXPECT_TRUE(listener.rests.empty());
    EXPECT_EQ(object->GetTransform().Position(), glm::vec3(3, 5, 7));
}

TEST_F(BounceTest, ShiftedDuringReboundsRestsAtTheLoweredHeight) {
    bounce->Fall(false);
    while (listener.hits.empty()) app.RunFrame(DT);
    bounce->ShiftDown(3);
    RunUntilIdle();
    ASSERT_EQ(listener.rests.size(), 1u);
    EXPECT_FLOAT_EQ(listener.rests[0].position.y, 2.0f);
    EXPECT_EQ(listener.rests[0].info.offset, -3);
}

TEST_F(BounceTest, KnockOffFlightTumblesAndHidesTheObjectWithoutReports) {
    engine::Random::Shared().Seed(7);
    bounce->target = glm::vec3(0, -20, 0);  // no outward direction: straight up and back
    bounce->Fall(true);
    // With no horizontal speed the axis turns over both horizontal axes.
    EXPECT_EQ(bounce->RotationAxis().x, 1.0f);
    EXPECT_EQ(bounce->RotationAxis().z, 1.0f);
    EXPECT_LE(std::abs(bounce->RotationAxis().y), 0.2f);
    int frames = 0;
    while (object->ActiveSelf() && frames < 200) {
        app.RunFrame(DT);
        ++frames;
        glm::vec3 p = object->GetTransform().Position();
        ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    }
    // Speed 30 falls at 98 per second until it reaches -100: 85 steps, hidden on the next frame.
    EXPECT_EQ(frames, 86);
    EXPECT_TRUE(listener.hits.empty());
    EXPECT_TRUE(listener.rests.empty());
}

TEST_F(BounceTest, KnockOffAlongXTurnsAboutAnAxisWithUnitZ) {
    bounce->target = glm::vec3(-10, -20, 0);
    bounce->Fall(true);
    EXPECT_LE(std::abs(bounce->RotationAxis().x), 0.2f);
    EXPECT_EQ(bounce->RotationAxis().z, -1.0f);
    app.RunFrame(DT);
    EXPECT_LT(object->GetTransform().Position().x, 3.0f);  // flies toward -x
}

}  // namespace
}  // namespace game
