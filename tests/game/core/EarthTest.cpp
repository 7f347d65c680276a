/*
 * Checks how the Earth flow changes the fog, the music and its own flags as floors are loaded,
 * built, finished or scrolled past. Open puts a fresh flow on the controller and runs Init; the
 * tests then move it on through the controller or by calling the flow itself. The fog lives in
 * global render settings and the music is reached through a global pointer, so the fixture
 * restores the one and clears the other after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Earth.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/support/FakeSceneEffects.h"
#include "tests/support/RecordingUi.h"

namespace game {
namespace {

struct EarthFixture : ::testing::Test {
    engine::Scene scene;
    RecordingUi ui;
    FakeAmbientMusic music;
    LevelsController* levels = nullptr;
    // Copied while the fixture is constructed, before SetUp or a flow can change the global fog.
    engine::Fog savedFog = engine::RenderSettings::Main().fog;

    void SetUp() override {
        Controller::ambient = &music;
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
    }
    void TearDown() override {
        Controller::ambient = nullptr;
        engine::RenderSettings::Main().fog = savedFog;
    }
    static const engine::Fog& Fog() { return engine::RenderSettings::Main().fog; }
    Earth& Open(int floors) {
        // The count has to be in place before Init, which applies the changes for it. Each call
        // destroys the flow before it, so a reference returned earlier must not be used again.
        levels->levelsCount = floors;
        levels->locationFlow = std::make_unique<Earth>(*levels);
        levels->locationFlow->Init();
        return static_cast<Earth&>(*levels->locationFlow);
    }
};

TEST_F(EarthFixture, LoadingAppliesEveryChangeTheFloorCountHasPassed) {
    struct Case {
        int floors;
        bool fog;
        std::vector<int> music;  // tracks started, in order
    } cases[] = {
        {0, true, {0}},
        {299, true, {0}},
        {300, true, {0, 1}},  // above the clouds
        {650, false, {0, 1, 2}},  // no fog, the Moon in sight
    };
    for (const Case& c : cases) {
        music.tracks.clear();
        Earth& earth = Open(c.floors);
        EXPECT_EQ(Fog().enabled, c.fog) << c.floors;
        EXPECT_EQ(music.tracks, c.music) << c.floors;
        EXPECT_EQ(earth.clouds, c.floors >= 300) << c.floors;
        EXPECT_EQ(earth.nextPlanet, c.floors >= 600) << c.floors;
    }
}

TEST_F(EarthFixture, TheFogClosesInWithEveryBlockOfFloors290To299AndOpensAgainAfter300) {
    Open(0);
    EXPECT_FLOAT_EQ(Fog().start, 300.0f);
    // With 100 blocks to a floor, falledBlocks reads as a percentage. AddBlock counts its block
    // before the share is taken, so 49 set by hand means 50 of 100.
    levels->count = 100;
    levels->falledBlocks = 50;
    levels->AddBlock();  // floor 0: the fog is left as it is
    EXPECT_FLOAT_EQ(Fog().start, 300.0f);

    levels->levelsCount = 295;
    levels->falledBlocks = 49;
    levels->AddBlock();  // 50 of 100 blocks of floor 295: a = 0.55
    // The share of the floor is added to the floors since 290 and scaled by a tenth: (0.5 + 5) x
    // 0.1 = 0.55.
    EXPECT_FLOAT_EQ(Fog().start, Extensions::Exp(100, 30, 0.55f));
    EXPECT_FLOAT_EQ(Fog().end, Extensions::Exp(1000, 70, 0.55f));

    levels->levelsCount = 300;
    levels->AddBlock();  // floor 300 keeps what floor 299 left
    EXPECT_FLOAT_EQ(Fog().start, Extensions::Exp(100, 30, 0.55f));

    levels->levelsCount = 305;
    levels->falledBlocks = 19;
    // The 4 is 305 - 301, while the closing stretch counts from 290, so floor 300 belongs to
    // neither.
    levels->AddBlock();  // a = (0.2 + 4) x 0.1
    EXPECT_FLOAT_EQ(Fog().start, Extensions::Exp2(30, 5000, 0.42f));
    levels->levelsCount = 0;  // keeps the review prompt out of the finished floor
    levels->EndOfTheLevel(311);
    EXPECT_FALSE(Fog().enabled);
    levels->levelsCount = 312;
    float before = Fog().start;
    levels->AddBlock();  // the far fog is off: blocks no longer move it
    EXPECT_FLOAT_EQ(Fog().start, before);
}

TEST_F(EarthFixture, EachChangeHappensOncePerFlowAndTheMoonHidesTheMilestoneBar) {
    Open(0);
    // Drops the track started by the load, leaving those the finished floors start.
    music.tracks.clear();
    for (int floor : {300, 301, 600, 601, 1000, 1001}) levels->locationFlow->FloorFinished(floor);
    EXPECT_EQ(music.tracks, (std::vector<int>{1, 2}));
    EXPECT_EQ(ui.Count("HideGlobalProgress"), 1);
}

TEST_F(EarthFixture, TheScrollViewTakesTheCloudsAndTheFarFogBack) {
    Earth& earth = Open(320);
    ASSERT_FALSE(Fog().enabled);
    music.tracks.clear();
    earth.FloorGoesDown(305);
    EXPECT_TRUE(Fog().enabled);
    EXPECT_FALSE(earth.farFog);
    earth.FloorGoesDown(299);
    EXPECT_FALSE(earth.clouds);
    earth.FloorGoesUp(302);
    EXPECT_TRUE(earth.clouds);
    // Three moves give two track starts, matching the loads above, where track 0 opens the list
    // and track 1 joins it from floor 300.
    EXPECT_EQ(music.tracks, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace game
