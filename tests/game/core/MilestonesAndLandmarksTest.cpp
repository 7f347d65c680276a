/*
 * Drives LevelsController floor by floor and checks what it tells the display, how many gems it
 * pays and when the blocks resume. A RecordingUi logs the display calls as text. A test loads a
 * location at a height, reports finished floors, closes popups and lands flights by hand, then
 * compares the log and the gems. Those steps are separate because a reward has three stages: gems
 * are counted when the floor finishes, coins fly when the popup closes, and the counter updates
 * when they land.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/construction/MeshController.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/RecordingUi.h"

using namespace game;

namespace {

// Makes itself the current game through the static Controller::game for as long as it lives. The
// fixture declares it after the scene, so it is destroyed first and the pointer is already null
// when the scene goes.
struct KeepsGems : GameController {
    KeepsGems() { Controller::game = this; }
    ~KeepsGems() override { Controller::game = nullptr; }
    bool IsAllTutorials() const override { return true; }
};

using Calls = std::vector<std::string>;

struct MilestonesFixture : ::testing::Test {
    engine::Scene scene;
    RecordingUi ui;
    FakeAnalytics analytics;
    KeepsGems game;
    LevelsController* levels = nullptr;

    void SetUp() override {
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
    }
    // Controller::mesh is static and outlives the fixture; clearing it keeps the next test from
    // reaching a MeshController that belonged to this test's scene.
    void TearDown() override { Controller::mesh = nullptr; }

    // A location opened at `floors` finished floors, with the display's record emptied.
    void LoadAt(int floors) {
        levels->LoadMilestone(floors);
        // Drops the calls made by the load itself, so expectations list only what the finished
        // floors cause.
        ui.calls.clear();
    }
    // Floors from..to finished one after another, as building or offline progress reports them.
    void Finish(int from, int to) {
        // Both ends are included: Finish(14, 14) reports one floor and Finish(13, 30) reports
        // eighteen.
        for (int floor = from; floor <= to; ++floor) levels->CheckMilestonesAndLandmarks(floor);
    }
    void CloseAllPopups() {
        while (!ui.popups.empty()) ui.ClosePopup();
    }
    // Picks the popup calls out of the log in the order they were made. rfind from position 0
    // matches only at the start of a call.
    Calls Popups() const {
        Calls shown;
        for (const auto& call : ui.calls) {
            if (call.rfind("ShowMilestoneLandmarkPopup", 0) == 0) shown.push_back(call);
        }
        return shown;
    }
};

}  // namespace

// Progress is measured inside the current span, not from the ground: at location 1, 450 floors lie
// in the span from 300 to 600, so the bar shows (450 - 300) / 300 = 0.5 with 150 left. Landmark
// marks work the same way: height 14 in a span of 300 gives 0.046667.
TEST_F(MilestonesFixture, LoadingSetsTheSpanTheLandmarkAndTheBar) {
    struct Case {
        int location;
        int floors;
        Calls expected;
    } cases[] = {
        {0, 0,
         {"SetNextGlobalProgressIcon(1)", "ShowNextLandmark(0,0.046667)", "ShowNextLandmarkText(14)",
          "UpdateLandmarks(0.046667,0.08,0.116667,0.153333,0.27,0.343333,0.45,0.526667,0.69)",
          "SetGlobalProgress(0,300,1)", "ShowNextLandmarkText(14)"}},
        // The last landmark, at 207, is behind: none is pending and 50 floors are left.
        {0, 250,
         {"SetNextGlobalProgressIcon(1)", "HideLandmarkIcon",
          "UpdateLandmarks(0.046667,0.08,0.116667,0.153333,0.27,0.343333,0.45,0.526667,0.69)",
          "SetGlobalProgress(0.833333,50,1)"}},
        // A span's start belongs to it; no Earth landmark lies above the first span.
        {0, 300, {"SetNextGlobalProgressIcon(2)", "HideLandmarkIcon", "UpdateLandmarks()", "SetGlobalProgress(0,300,2)"}},
        {0, 1200, {"SetNextGlobalProgressIcon(3)", "HideLandmarkIcon", "UpdateLandmarks()", "HideGlobalProgress"}},
        {1, 0, {"SetNextGlobalProgressIcon(4)", "HideLandmarkIcon", "UpdateLandmarks()", "SetGlobalProgress(0,300,4)"}},
        {1, 450, {"SetNextGlobalProgressIcon(5)", "HideLandmarkIcon", "UpdateLandmarks()", "SetGlobalProgress(0.5,150,5)"}},
    };
    for (const Case& c : cases) {
        ui.calls.clear();
        // Set before the load, because LoadMilestone chooses the spans and landmarks by location.
        levels->locationIndex = c.location;
        levels->LoadMilestone(c.floors);
        EXPECT_EQ(ui.calls, c.expected) << "location " << c.location << " at " << c.floors;
    }
}

TEST_F(MilestonesFixture, MoonLoadForgetsTheLandmarkTheEarthHadPending) {
    LoadAt(13);
    ASSERT_NE(levels->nextLandmark, nullptr);
    levels->locationIndex = 1;
    // Called directly instead of through LoadAt, which would empty the log before the
    // ShowNextLandmark count below.
    levels->LoadMilestone(0);
    EXPECT_EQ(levels->nextLandmark, nullptr);
    EXPECT_EQ(ui.Count("ShowNextLandmark("), 0);
    Finish(1, 20);
    EXPECT_TRUE(Popups().empty()) << "the Moon has no landmark at the Earth's heights";
}

// Floor 14 shows the full sequence: the bar moves to 14 / 300 = 0.046667, the text counts down to
// 0, the popup opens, and the next landmark at 24 is announced with 24 - 14 = 10 floors to go.
// Ending a span reports no position in the old one: the popup comes first, then the bar of the
// next span.
TEST_F(MilestonesFixture, FinishedFloorMovesTheBarOrReachesWhatLiesThere) {
    struct Case {
        int loadedAt;
        int finished;
        Calls expected;
    } cases[] = {
        {0, 1, {"SetGlobalProgress(0.003333,299,1)", "ShowNextLandmarkText(13)"}},
        {13, 14,
         {"SetGlobalProgress(0.046667,286,1)", "ShowNextLandmarkText(0)", "ShowMilestoneLandmarkPopup(200)",
          "ShowNextLandmark(1,0.08)", "ShowNextLandmarkText(10)"}},
        {207, 208, {"SetGlobalProgress(0.693333,92,1)"}},
        {299, 300,
         {"ShowMilestoneLandmarkPopup(1)", "SetNextGlobalProgressIcon(2)", "UpdateLandmarks()",
          "SetGlobalProgress(0,300,2)"}},
        {999, 1000, {"ShowMilestoneLandmarkPopup(3)", "UpdateLandmarks()", "HideGlobalProgress"}},
        {1000, 1001, {"HideGlobalProgress"}},
    };
    for (const Case& c : cases) {
        // The cases share one controller, and an id left from an earlier case would count as
        // reached and suppress its popup.
        levels->milestones.clear();
        LoadAt(c.loadedAt);
        levels->CheckMilestonesAndLandmarks(c.finished);
        EXPECT_EQ(ui.calls, c.expected) << c.loadedAt << " -> " << c.finished;
    }
}

TEST_F(MilestonesFixture, LandmarkPaysOnceAndOnlyWhenItsPopupCloses) {
    MeshController* mesh = scene.CreateObject("World")->AddComponent<MeshController>();
    mesh->Pause();  // by someone else, a bonus scene say
    LoadAt(13);
    Finish(14, 14);
    EXPECT_TRUE(levels->milestones.count(Landmark::PISA)) << "the id is recorded at once, for the next save";
    EXPECT_EQ(game.Hard(), 2) << "the gems too: a save while the popup is open keeps them";
    ASSERT_EQ(ui.popups.size(), 1u);
    EXPECT_EQ(ui.Count("PullCoins"), 0) << "nothing flies while the popup is open";
    ui.ClosePopup();
    EXPECT_EQ(ui.calls.back(), "PullCoins(HARD)");
    EXPECT_TRUE(mesh->isPaused) << "only a milestone's popup resumes the blocks";
    EXPECT_EQ(ui.Count("UpdateHard"), 0) << "the counter shows them when they arrive";
    // Only the arrival updates the counter; the gem total stays at 2 because it was raised when
    // the floor finished.
    ui.LandFlights();
    EXPECT_EQ(ui.Count("UpdateHard"), 1);
    EXPECT_EQ(game.Hard(), 2);

    // Reached before (a reload at the same height): no popup, nothing paid, the next one is pending.
    ui.calls.clear();
    LoadAt(13);
    Finish(14, 14);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(ui.flights.empty());
    EXPECT_EQ(game.Hard(), 2);
    ASSERT_NE(levels->nextLandmark, nullptr);
    EXPECT_EQ(levels->nextLandmark->id, Landmark::BIG_BEN);
}

// Landmarks at 14 and 24 fall inside this run and pay 2 gems each, which makes 4. The next one, at
// 35, is left pending.
TEST_F(MilestonesFixture, FloorsFinishedInARowReachEachLandmarkThroughItsOwnPopup) {
    LoadAt(12);
    Finish(13, 30);
    EXPECT_EQ(Popups(), (Calls{"ShowMilestoneLandmarkPopup(200)", "ShowMilestoneLandmarkPopup(201)"}));
    CloseAllPopups();
    ui.LandFlights();
    EXPECT_EQ(game.Hard(), 4);
    EXPECT_EQ(levels->nextLandmark->id, Landmark::PYRAMID);
}

TEST_F(MilestonesFixture, CompletedMilestonePaysOnCloseResumesSpawningAndOpensTheNextSpan) {
    MeshController* mesh = scene.CreateObject("World")->AddComponent<MeshController>();
    LoadAt(299);
    mesh->Pause();  // the viewpoint floor that ends a span stops the blocks at its last one
    Finish(300, 300);
    EXPECT_EQ(levels->milestone->id, Milestones::SPACE);
    EXPECT_TRUE(mesh->isPaused) << "the blocks wait for the popup";
    ui.ClosePopup();
    EXPECT_FALSE(mesh->isPaused);
    ui.LandFlights();
    EXPECT_EQ(game.Hard(), 10);

    ui.calls.clear();
    Finish(301, 301);
    // One floor into the span from 300: 1 / 300 = 0.003333 with 299 left, and no landmark text
    // because none is pending.
    EXPECT_EQ(ui.calls, (Calls{"SetGlobalProgress(0.003333,299,2)"}));
}

TEST_F(MilestonesFixture, AlreadyReachedMilestoneOpensTheNextSpanAndTheBlocksButPaysNothing) {
    MeshController* mesh = scene.CreateObject("World")->AddComponent<MeshController>();
    // Seeds the id as if an earlier visit had reached it, so floor 300 takes the path without a
    // popup.
    levels->milestones = {Milestones::CLOUDS};
    LoadAt(299);
    mesh->Pause();
    Finish(300, 300);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(mesh->isPaused) << "with no popup to close, the viewpoint floor's pause must still end";
    EXPECT_EQ(levels->milestone->id, Milestones::SPACE);
    EXPECT_TRUE(ui.Has("SetGlobalProgress(0,300,2)"));
}

TEST_F(MilestonesFixture, LandmarkStillPendingAtTheSpansEndIsPaidThere) {
    // Floors 200 to 299 are skipped: the end of the span comes with the last landmark unreached.
    LoadAt(200);
    Finish(300, 300);
    // The milestone's popup comes before the landmark's. Their rewards add up to 10 + 2 = 12 gems.
    EXPECT_EQ(Popups(), (Calls{"ShowMilestoneLandmarkPopup(1)", "ShowMilestoneLandmarkPopup(208)"}));
    EXPECT_EQ(levels->nextLandmark, nullptr);
    EXPECT_TRUE(ui.Has("HideLandmarkIcon"));
    EXPECT_EQ(ui.Count("ShowNextLandmarkText"), 0) << "no floors left are shown to a landmark behind";
    EXPECT_EQ(ui.calls.back(), "SetGlobalProgress(0,300,2)");
    CloseAllPopups();
    ui.LandFlights();
    EXPECT_EQ(game.Hard(), 12);
}

TEST_F(MilestonesFixture, LastMilestoneHidesTheBarAndLaterFloorsPayNothing) {
    levels->locationIndex = 1;
    LoadAt(998);
    // Floor 999 is still inside the last span, 1000 completes it, and floors 1001 to 1030 must
    // open no further popup.
    Finish(999, 1030);
    EXPECT_EQ(Popups(), (Calls{"ShowMilestoneLandmarkPopup(6)"}));
    EXPECT_EQ(levels->milestone->id, Milestones::MARS) << "the last milestone stays current";
    EXPECT_EQ(ui.Count("SetGlobalProgress"), 1) << "only floor 999 still shows the bar";
    EXPECT_EQ(ui.calls.back(), "HideGlobalProgress");
}

TEST_F(MilestonesFixture, FinishedFloorChecksTheMilestones) {
    LoadAt(13);
    // Enters through EndOfTheLevel instead of the check itself, so it proves that finishing a
    // floor in play leads there.
    levels->EndOfTheLevel(14);
    EXPECT_EQ(Popups(), (Calls{"ShowMilestoneLandmarkPopup(200)"}));
}
