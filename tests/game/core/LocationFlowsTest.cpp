/*
 * Loads the Earth and Moon flows over a block world with its scenery and checks what is visible,
 * which music starts and what the interface is told at given floor counts. Load replaces the
 * controller's flow, and the tests then move it on with finished floors, frames, coin changes or
 * scrolling. The clock, the fog and the controller pointers are global, so the constructor resets
 * the clock and the destructor restores the fog and clears the pointers.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Earth.h"
#include "game/core/LevelsController.h"
#include "game/core/Moon.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/support/FakeSceneEffects.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TestScenery.h"

namespace game {
namespace {

// The location flows over a block world with the whole scenery: what a load at a floor count shows.
class LocationFlowsTest : public ::testing::Test {
protected:
    LocationFlowsTest() : app(scene), rig(scene) {
        engine::Time::Reset();
        Controller::ambient = &music;
        engine::GameObject* owner = scene.CreateObject("World");
        // The object is off while the component is added and its scenery filled, so whatever runs
        // on activation finds the scenery in place.
        owner->SetActive(false);
        world = owner->AddComponent<MeshController>();
        rig.Fill(world->scenery);
        owner->SetActive(true);
        // Started by hand because the tests load a location before any frame has run.
        world->Start();
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
    }
    ~LocationFlowsTest() override {
        // This body runs before the members are destroyed, so the global pointers are gone before
        // the music and the world are.
        Controller::ambient = nullptr;
        Controller::mesh = nullptr;
        engine::RenderSettings::Main().fog = savedFog;
    }
    // A location loaded with that many floors: a new flow set up, then told of the floors finished.
    LocationFlow& Load(int location, int floors) {
        // The count comes first because Init works from it. FloorFinished then reports the same
        // floor again, so the counts of exactly one in the tests also show that a change is not
        // applied twice. The flow before is destroyed, and references to it with it.
        levels->levelsCount = floors;
        levels->locationFlow = LocationFlow::ForLocation(location, *levels);
        levels->locationFlow->Init();
        levels->locationFlow->FloorFinished(floors);
        return *levels->locationFlow;
    }
    const SceneryObjects& S() const { return world->scenery; }

    // The scene has to stay declared ahead of the application and the scenery, which are built
    // from it and must be destroyed before it.
    engine::Scene scene;
    engine::Application app;
    TestScenery rig;
    RecordingUi ui;
    FakeAmbientMusic music;
    MeshController* world;
    LevelsController* levels;
    engine::Fog savedFog = engine::RenderSettings::Main().fog;
};

TEST_F(LocationFlowsTest, TheEarthLoadedAt650HasTheCloudsBelowNoFogAndTheMoonInTheSky) {
    Load(0, 650);
    EXPECT_TRUE(S().planetSystem->IsShowing);
    EXPECT_TRUE(rig.planets->clouds->ActiveSelf());
    EXPECT_EQ(S().planetSystem->material->Name(), "earth planet");
    EXPECT_FALSE(S().ground->ActiveSelf());
    EXPECT_FALSE(S().water->ActiveSelf());
    EXPECT_TRUE(S().stars->ActiveSelf());
    EXPECT_FALSE(engine::RenderSettings::Main().fog.enabled);
    EXPECT_TRUE(rig.nextPlanet->IsNextPlanetShow);
    EXPECT_EQ(TestScenery::MaterialName(&rig.nextPlanet->GetGameObject()), "moon seen from the earth");
    EXPECT_EQ(music.tracks.back(), 2);
    EXPECT_EQ(ui.Count("MarkMapLocation(0)"), 1);
}

TEST_F(LocationFlowsTest, TheEarthLoadedBelowTheCloudsStandsOnItsGroundInTheFog) {
    Load(0, 20);
    EXPECT_TRUE(S().ground->ActiveSelf());
    EXPECT_TRUE(S().water->ActiveSelf());
    EXPECT_FALSE(S().planetSystem->IsShowing);
    EXPECT_FALSE(rig.nextPlanet->IsNextPlanetShow);
    const engine::Fog& fog = engine::RenderSettings::Main().fog;
    EXPECT_TRUE(fog.enabled);
    EXPECT_FLOAT_EQ(fog.start, 300.0f);
    EXPECT_FLOAT_EQ(fog.end, 1500.0f);
}

TEST_F(LocationFlowsTest, TheMoonShowsItsGlowMarsAndTheBeltBetween600And1000) {
    struct Case {
        int floors;
        bool ground, glow, mars, belt;
    };
    // By 300 floors the ground has given way to the glow and the stars, by 700 Mars and the belt
    // have joined them, and by 1200 the belt is gone while Mars stays.
    for (Case c : {Case{0, true, false, false, false}, Case{300, false, true, false, false},
                   Case{700, false, true, true, true}, Case{1200, false, true, true, false}}) {
        world->LoadEarth();  // a fresh world for each load
        // The next planet, the tracks and the calls left by the case before would otherwise count
        // towards this one.
        rig.nextPlanet->Hide();
        music.tracks.clear();
        ui.calls.clear();
        Load(1, c.floors);
        EXPECT_FALSE(engine::RenderSettings::Main().fog.enabled) << c.floors;
        EXPECT_EQ(S().ground->ActiveSelf(), c.ground) << c.floors;
        EXPECT_TRUE(S().planetSystem->IsShowing) << c.floors;
        EXPECT_EQ(S().planetSystem->IsGlowShowing, c.glow) << c.floors;
        EXPECT_EQ(S().stars->ActiveSelf(), c.glow) << c.floors;
        EXPECT_EQ(rig.nextPlanet->IsNextPlanetShow, c.mars) << c.floors;
        if (c.mars) {
            EXPECT_EQ(TestScenery::MaterialName(&rig.nextPlanet->GetGameObject()), "mars") << c.floors;
        }
        EXPECT_EQ(S().asteroids->IsShowing, c.belt) << c.floors;
        EXPECT_EQ(ui.Count("HideGlobalProgress"), c.floors >= 1000 ? 1 : 0) << c.floors;
        // The Moon keeps to one track at each height, unlike the Earth, which starts another as it
        // passes 300 and 600.
        EXPECT_EQ(music.tracks, (std::vector<int>{3})) << c.floors;
        EXPECT_EQ(ui.Count("MarkMapLocation(1)"), 1) << c.floors;
    }
}

TEST_F(LocationFlowsTest, TheMoonsBeltGoesAt1000LettingAsteroidsUnderWayFinish) {
    Moon& moon = static_cast<Moon&>(Load(1, 700));
    ASSERT_TRUE(S().asteroids->IsShowing);
    // One second of frames lets the belt run before it is told to stop.
    for (int i = 0; i < 60; ++i) app.RunFrame(1.0 / 60.0);
    moon.FloorFinished(1000);
    EXPECT_TRUE(moon.marsReached);
    // Asteroids under way may take a while, so the test waits up to 30 seconds of frames; the
    // limit keeps a belt that never ends from hanging it.
    for (int i = 0; i < 60 * 30 && S().asteroids->IsShowing; ++i) app.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(S().asteroids->IsShowing);
    // A further floor past the threshold must not hide the bar a second time.
    moon.FloorFinished(1001);
    EXPECT_EQ(ui.Count("HideGlobalProgress"), 1);
}

TEST_F(LocationFlowsTest, At1000TheMoonsPriceShowsAndFollowsTheCoinsUntilTheFlowIsReplaced) {
    // Far below the price, so the button first appears disabled and the map badge is hidden.
    levels->points = 5;
    Load(0, 1000);
    const std::string price = "<sprite=0>" + Extensions::ToKMB(LevelsController::MoonPrice);
    EXPECT_EQ(ui.Count("ShowMoonButton(" + price + ", disabled, BLUE)"), 1);
    EXPECT_EQ(ui.Count("HideMapAlert"), 1);
    // Enough coins without any further floor: the button turns on and the map button shows a badge.
    levels->points = LevelsController::MoonPrice;
    // The coins were written straight into the field, so the listeners have to be told by hand.
    levels->PointsChanged();
    EXPECT_EQ(ui.Count("ShowMoonButton(" + price + ", enabled, BLUE)"), 1);
    EXPECT_EQ(ui.Count("ShowMapAlert"), 1);
    // A reload makes a new flow: the old one's listener goes with it.
    Load(0, 12);
    ui.calls.clear();
    // At 12 floors the new flow shows no price, so a button call here could only come from the
    // listener of the destroyed flow.
    levels->PointsChanged();
    EXPECT_EQ(ui.Count("ShowMoonButton"), 0);
}

TEST_F(LocationFlowsTest, TheScrollViewTakesTheCloudsBackWithTheGroundAtTheViewedFloor) {
    Earth& earth = static_cast<Earth&>(Load(0, 320));
    earth.FloorGoesDown(299);
    EXPECT_FALSE(S().planetSystem->IsShowing);
    EXPECT_TRUE(S().ground->ActiveSelf());
    // The ground sinks 3.65 for each floor, so at the viewed floor 299 it lies at -1091.35, not
    // where the loaded 320 floors would put it.
    EXPECT_NEAR(S().ground->GetTransform().Position().y, -3.65f * 299, 1e-2f);
    earth.FloorGoesUp(300);
    EXPECT_TRUE(S().planetSystem->IsShowing);
}

}  // namespace
}  // namespace game
