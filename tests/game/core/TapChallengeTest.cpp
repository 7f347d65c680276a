/*
 * Drives the tap challenge of the level controller from its start conditions to the payout, with a
 * recording display, analytics, music and ads in place of the real ones. A fixture publishes its
 * fakes through the static Controller pointers, runs a few frames and then builds the level
 * controller. Tests either call the controller directly to start and stop a challenge, or add a
 * block world whose first block starts one and whose blocks then fall by taps. Results are read
 * back from the controller's public state and from the strings the fakes recorded. Announcement
 * and popup steps need frames to pass, so the order of RunFrames, taps and button presses is part
 * of what is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/construction/SequenceStream.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/ResourcesController.h"
#include "game/services/Ad.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeSceneEffects.h"
#include "tests/support/RecordingUi.h"

using namespace game;

namespace {

// Twenty frames make one second, so the 30 frames that let an announcement pass are 1.5 s.
constexpr double FRAME = 0.05;

class Tutorials : public GameController {
public:
    bool done = true;
    bool IsAllTutorials() const override { return done; }
};

// Plays every rewarded video at once, watched or not, and records the interstitials asked for.
class InstantAds : public AdPlayer {
public:
    bool watched = true;
    std::vector<AdPlacement> interstitials;
    bool HasRewardedVideo() override { return true; }
    // Calls done before returning and ignores the other two callbacks, so a test can check a
    // video's result right after pressing the popup's button. With watched false it reports a
    // video that earned nothing.
    void RequestReward(AdPlacement, Shown done, std::function<void()>, std::function<void()>) override {
        done(watched);
    }
    void RequestInterstitial(AdPlacement placement) override { interstitials.push_back(placement); }
    void DropPendingRequest() override {}
    bool IsShowing() const override { return false; }
};

// A floor of -1 ties the character to no floor type, while 0 or more is the index of the type that
// must be open before the character can be given.
std::shared_ptr<const CharacterInfo> Info(const std::string& name, int floor) {
    auto info = std::make_shared<CharacterInfo>();
    info->name = name;
    info->floor = floor;
    info->bonus = CharacterBoost::MONEY_BOOST;
    return info;
}

// A level controller past the first 90 seconds of a run with every other start condition met,
// with a recording display, music, light and ads.
struct TapChallengeFixture : ::testing::Test {
    // The application is built from the scene, so the scene has to stay declared before it.
    engine::Scene scene;
    engine::Application app{scene};
    RecordingUi ui;
    FakeAnalytics analytics;
    FakeAmbientMusic music;
    FakeLight light;
    Tutorials tutorials;
    InstantAds ads;
    ResourcesController data;
    LevelsController* levels = nullptr;

    // The clock is static and outlives a test, so it is reset before SetUp runs frames and
    // MakeLevels reads the time.
    TapChallengeFixture() { engine::Time::Reset(); }

    void SetUp() override {
        Controller::ambient = &music;
        Controller::light = &light;
        Controller::game = &tutorials;
        Controller::resources = &data;
        Ad::SetPlayer(&ads);
        app.RunFrames(3, FRAME);
        MakeLevels();
    }
    // A fresh level controller in place of the last one.
    void MakeLevels() {
        // Code that kept the old pointer, such as a mesh controller's levels field, is not updated
        // here and has to be wired again after a call.
        if (levels) scene.Destroy(&levels->GetGameObject());
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
        // With type 0 the one open type, the reward is 2 x 6 x 1200 x 1 = 14400, the amount the
        // popup strings below expect.
        levels->Type(0).moneyPerBlock = 6;  // a challenge pays 2 x 6 x 1200 x multiplier 1
        // Half a second beyond the 90 s gap, so the time condition holds however early in the run
        // the test is. The value may be negative, as the clock has just been reset.
        levels->lastTapChallengeTime = engine::Time::GameTime() - 90.5;
        ui.calls.clear();
    }
    // The static pointers refer to members of this fixture and would dangle in the next test. The
    // sequence pointer is set by the derived fixture, which has no TearDown of its own and relies
    // on this one.
    void TearDown() override {
        Ad::SetPlayer(nullptr);
        Controller::ambient = nullptr;
        Controller::light = nullptr;
        Controller::game = nullptr;
        Controller::resources = nullptr;
        Controller::mesh = nullptr;
        Controller::sequence = nullptr;
    }

    // Counts over the whole test, since MakeLevels does not clear the analytics. A loop over cases
    // therefore compares the count before and after.
    int Starts() const {
        int n = 0;
        for (const auto& event : analytics.events) n += event == "start_tap_challenge:";
        return n;
    }
    // Starts a challenge and lets its announcement pass, so taps count.
    void StartAndAnnounce() {
        levels->StartTapChallenge();
        app.RunFrames(30, FRAME);
        ASSERT_TRUE(levels->isTapAllowed);
    }
    // Ends a challenge as won (by taps) or lost (by the timer).
    void Finish(bool win) {
        // Skips the start conditions and the announcement. The first argument of StopChallenge
        // says that the time ran out, hence the negated win; 15 is the challenge's length in
        // seconds.
        levels->StartTapChallenge();
        levels->StopChallenge(!win, 15);
    }
};

}  // namespace

// Each case breaks one condition of a setup that would otherwise start. The floor is counted
// first, so a count of 10 becomes 11 and starts, while 9 becomes 10 and does not. The time gap
// must be more than 90 s, as exactly 90 is refused.
TEST_F(TapChallengeFixture, StartsOnlyWhenEveryConditionHoldsAtAFloorStart) {
    struct Case {
        const char* name;
        std::function<void(TapChallengeFixture&)> change;
        bool starts;
    } cases[] = {
        {"eleventh floor", [](auto&) {}, true},
        {"tenth floor", [](auto& f) { f.levels->levelsCount = 9; }, false},
        {"four-times speed", [](auto& f) { f.levels->speedFeature.isEnabled = true; }, false},
        {"menus shown", [](auto& f) { f.ui.menusShown = true; }, false},
        {"bonus floor", [](auto& f) { f.levels->levels.Put(LevelsController::BONUS_FLOOR); }, false},
        {"odd floor", [](auto& f) { f.levels->levels.Put(LevelsController::ODD_FLOOR); }, false},
        {"hold manager", [](auto& f) { f.levels->holdManagerFeature.isEnabled = true; }, false},
        {"tutorial not done", [](auto& f) { f.tutorials.done = false; }, false},
        {"exactly 90 s since the last",
         [](auto& f) { f.levels->lastTapChallengeTime = engine::Time::GameTime() - 90.0; }, false},
    };
    for (const Case& c : cases) {
        // A started challenge leaves the controller in TAP mode, so every case gets a new one. The
        // menu and tutorial flags live in the fixture, not the controller, and have to be put back
        // by hand.
        MakeLevels();
        ui.menusShown = false;
        tutorials.done = true;
        levels->levelsCount = 10;
        c.change(*this);
        int before = Starts();
        levels->FirstBlockOfTheFloor();
        EXPECT_EQ(Starts() - before, c.starts ? 1 : 0) << c.name;
        EXPECT_EQ(levels->mode, c.starts ? GameMode::TAP : GameMode::AUTO) << c.name;
        if (c.starts) {
            EXPECT_EQ(levels->levelsCount, 11) << "counted before the check";
        }
    }
}

TEST_F(TapChallengeFixture, NoSecondStartWhileOneRuns) {
    levels->StartTapChallenge();
    // Starting set the time to now, so it is moved back again, and the floor count is raised too.
    // That leaves the running challenge as the condition that blocks a second start.
    levels->lastTapChallengeTime = engine::Time::GameTime() - 100;
    levels->levelsCount = 20;
    levels->FirstBlockOfTheFloor();
    EXPECT_EQ(Starts(), 1);
}

// Taps needed are the rate times 15 s, rounded down: 3 gives 45, a win raises it to 4 for 60, and
// a loss after that lowers it to 3.5, where 52.5 becomes 52. A loss at the default 3 goes no
// lower. Two wins and a loss end at 4, so the second win adds less than the first.
TEST_F(TapChallengeFixture, TapsNeededFollowTheWinsAndLosses) {
    struct Case {
        std::string results;  // W won, L lost, in order
        int needed;
    } cases[] = {{"", 45}, {"W", 60}, {"WL", 52}, {"L", 45}, {"WWL", 60}};
    for (const Case& c : cases) {
        levels->tapClickPerSecond = LevelsController::TAP_CLICKS_PER_SECOND_DEFAULT;
        for (char result : c.results) Finish(result == 'W');
        levels->StartTapChallenge();
        EXPECT_EQ(levels->challengeTapsNeeds, c.needed) << c.results;
        // Dropping the last challenge leaves the rate alone and frees the controller for the next
        // case.
        levels->HideTapChallenge();
    }
}

// A block world over a real build sequence holding a floor of 101 blocks whose first one starts
// the floor; it spawns 8 blocks a step.
struct TapBlocksFixture : TapChallengeFixture {
    // Sequence is built from the map and the stream from the sequence, so these three members must
    // keep this order.
    MapGenerator map;
    Sequence sequence{map};
    SequenceStream stream{sequence};
    MeshController* mesh = nullptr;

    void SetUp() override {
        TapChallengeFixture::SetUp();
        auto kind = std::make_shared<MeshBlock>();
        kind->type = BlockModelType::BLOCK;
        kind->sound = "stone";
        std::vector<BlockInfo> blocks;
        for (int i = 0; i < 101; ++i) {
            BlockInfo info(kind, BlockType{.x = i % 30, .y = 0, .z = i / 30}, "b", false);
            // One block starts the floor and 100 remain for the taps, a number that 45 does not
            // divide, so the shares come out uneven.
            info.mask = i == 0 ? BlockOrderMask::FIRST | BlockOrderMask::FIRST_OF_THE_FLOOR : 0;
            blocks.push_back(info);
        }
        sequence.sequence = blocks;
        engine::GameObject* owner = scene.CreateObject("World");
        // The object stays inactive until the stream, levels, display and step size are set, so
        // the mesh controller does not run half wired.
        owner->SetActive(false);
        mesh = owner->AddComponent<MeshController>();
        mesh->sequence = &stream;
        mesh->levels = levels;
        mesh->ui = &ui;
        mesh->SetBlockPerClickPermanent(8);
        owner->SetActive(true);
        Controller::sequence = &sequence;
        levels->levelsCount = 10;
    }
    int Spawned() const { return sequence.index; }
};

TEST_F(TapBlocksFixture, FloorIsBuiltByTapsOnlyEachDroppingItsShareAndTheLastAllTheRest) {
    app.RunFrame(FRAME);
    ASSERT_EQ(levels->mode, GameMode::TAP) << "the floor's first block starts the challenge";
    EXPECT_EQ(mesh->mode, GameMode::TAP);
    EXPECT_EQ(Spawned(), 1) << "the step that spawned the first block stops there";
    ASSERT_EQ(levels->challengeTapsNeeds, 45);
    EXPECT_TRUE(ui.Has("TapChallengeOn") && ui.Has("ShowTapProgress(15,1.4)"));

    levels->Tap();
    app.RunFrames(10, FRAME);
    EXPECT_EQ(Spawned(), 1) << "taps during the announcement and building by itself spawn nothing";
    EXPECT_EQ(levels->challengeTaps, 0);

    // Together with the ten frames above this makes 1.5 s, past the announcement, so taps count
    // from here on.
    app.RunFrames(20, FRAME);
    ui.tapElapsed = 7.5f;
    std::vector<int> drops;
    for (int tap = 1; tap <= 45; ++tap) {
        int before = Spawned();
        levels->Tap();
        drops.push_back(Spawned() - before);
    }
    // Each tap drops the blocks left divided by the taps left, rounded down. 100 / 45 gives 2, and
    // this holds for 35 taps; then 30 blocks remain for 10 taps, which is 3 each, and the last tap
    // empties the floor.
    std::vector<int> expected(35, 2);
    expected.insert(expected.end(), 10, 3);
    EXPECT_EQ(drops, expected);
    EXPECT_EQ(Spawned(), 101);
    EXPECT_FLOAT_EQ(ui.tapProgress.back(), 1.0f);
    EXPECT_EQ(levels->mode, GameMode::AUTO);
    EXPECT_EQ(mesh->mode, GameMode::AUTO) << "the world builds by itself again";
    EXPECT_EQ(ui.Count("ShowTapChallengeEndPopup(win,"), 1);

    levels->Tap();
    levels->StopChallenge(true, 15);
    EXPECT_EQ(ui.Count("ShowTapChallengeEndPopup"), 1) << "a late timer or tap ends nothing";
    // One raise from 3 to 4. The late calls above must not move the rate a second time.
    EXPECT_FLOAT_EQ(levels->tapClickPerSecond, 4.0f);
}

TEST_F(TapChallengeFixture, EndPopupPaysThroughItsTwoButtons) {
    levels->Type(0).moneyPerBlock = 1;
    levels->Type(1).Open();
    levels->Type(1).moneyPerBlock = 3;
    levels->levelsMultiplier = 2;
    // Types 0 and 1 are open with yields 1 and 3, so the mean is 2 and the reward 2 x 1200 x 2 x 2
    // = 9600. A watched video after a win pays three times that, 28800, and after a loss it pays
    // it once.
    const double reward = 2.0 * 1200 * 2 * 2;  // mean yield x 2 x multiplier
    data.tapCharacters = {Info("tapper", -1)};
    struct Case {
        const char* name;
        bool win;
        bool video;
        bool watched;
        double paid;
        bool character;
        bool closed;
        size_t interstitials;
    } cases[] = {
        {"win, video", true, true, true, 3 * reward, true, true, 0},
        {"win, video not watched", true, true, false, 0, false, false, 0},
        {"win, collect", true, false, false, reward, false, true, 1},
        {"loss, video", false, true, true, reward, false, true, 0},
        {"loss, collect", false, false, false, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        levels->tapClickPerSecond = 3;
        levels->points = 0;
        levels->characters.clear();
        // The tapper would otherwise count as already given in the earlier wins.
        levels->previousTapCharacters.clear();
        ads.watched = c.watched;
        ads.interstitials.clear();
        ui.calls.clear();
        analytics.events.clear();
        Finish(c.win);
        (c.video ? ui.tapPopupTop : ui.tapPopupBottom)({300, 400});
        // Points are compared only after the coin flights have landed and 0.6 s of frames have
        // passed.
        ui.LandFlights();
        app.RunFrames(12, FRAME);
        EXPECT_DOUBLE_EQ(levels->points, c.paid) << c.name;
        EXPECT_EQ(levels->characters.size(), c.character ? 1u : 0u) << c.name;
        EXPECT_EQ(ui.Has("HideTapChallengeEndPopup"), c.closed) << c.name;
        EXPECT_EQ(ads.interstitials.size(), c.interstitials) << c.name << ": after a win only";
        if (c.closed) {
            // The rate reported is the 3 the challenge was played at, although a win has by then
            // raised the controller's rate to 4.
            std::string expected = std::string("end_tap_challenge: ") + (c.win ? "true" : "false") +
                                   ", 15.000000, " + (c.video ? "true" : "false") + ", " +
                                   "3.000000, " + (c.win ? "tapper" : "none");
            EXPECT_EQ(analytics.events.back(), expected) << c.name;
        }
    }
}

TEST_F(TapChallengeFixture, RewardWithoutOpenTypesIsFixed) {
    // Type 0 is the open type of a fresh controller, so closing it leaves no yield to average and
    // the fixed 5000 is offered.
    levels->Type(0).isOpen = false;
    Finish(false);
    EXPECT_TRUE(ui.Has("ShowTapChallengeEndPopup(loss,5000,none,0)"));
}

TEST_F(TapChallengeFixture, CharactersAreNotRepeatedUntilEveryEligibleOneWasGiven) {
    data.tapCharacters = {Info("veteran", -1), Info("miner", 3), Info("farmer", 0), Info("cook", -1)};
    levels->characters.push_back(Character{2, Info("veteran", -1)});
    std::vector<std::string> given;
    // No popup button is pressed, so nobody joins the list and the farmer is still at level 0 in
    // the fourth round. What prevents repeats is the record of characters given, not ownership.
    // Reading the last call relies on the popup being the final display call of a finished
    // challenge.
    for (int i = 0; i < 4; ++i) {
        Finish(true);
        given.push_back(ui.calls.back());
    }
    EXPECT_EQ(given, (std::vector<std::string>{
                         "ShowTapChallengeEndPopup(win,14400,farmer,0)",  // unowned first, list order
                         "ShowTapChallengeEndPopup(win,14400,cook,0)",
                         "ShowTapChallengeEndPopup(win,14400,veteran,2)",  // the miner's type is closed
                         "ShowTapChallengeEndPopup(win,14400,farmer,0)",   // every one given: again
                     }));

    ui.calls.clear();
    data.tapCharacters = {Info("miner", 3)};
    levels->previousTapCharacters.clear();
    Finish(true);
    EXPECT_TRUE(ui.Has("ShowTapChallengeEndPopup(win,14400,none,0)")) << "nobody eligible: coins only";
    EXPECT_TRUE(levels->previousTapCharacters.empty());
    ui.tapPopupTop({0, 0});
    // The one character is the veteran owned from the start; the video closes the popup and adds
    // nobody.
    EXPECT_TRUE(levels->characters.size() == 1 && ui.Has("HideTapChallengeEndPopup"));
}

TEST_F(TapChallengeFixture, VideoRaisesAnOwnedCharacterAndKeepsTheFloorsPlacesValid) {
    data.tapCharacters = {Info("cook", -1), Info("farmer", -1)};
    levels->characters.push_back(Character{1, Info("farmer", -1)});
    // With no spare capacity, adding the cook moves the list to new memory. The pointers in
    // allNpcs would then refer to freed storage unless they are set again.
    levels->characters.shrink_to_fit();
    levels->allNpcs = {&levels->characters[0], nullptr};
    Finish(true);  // the cook, not owned
    ui.tapPopupTop({0, 0});
    ASSERT_EQ(levels->characters.size(), 2u);
    EXPECT_EQ(levels->characters[1].info->name, "cook");
    EXPECT_EQ(levels->allNpcs[0], &levels->characters[0]) << "the floor's places follow the moved list";
    EXPECT_EQ(levels->allNpcs[1], nullptr);

    // Both are owned by now, and the farmer is chosen because the cook was given last time. An
    // owned character gains a level instead of a second entry, so 1 becomes 2.
    Finish(true);  // the farmer, owned at level 1
    ui.tapPopupTop({0, 0});
    EXPECT_EQ(levels->characters[0].level, 2);
}

TEST_F(TapChallengeFixture, DroppedChallengeLeavesNoResultAndNoTraces) {
    levels->StartTapChallenge();
    double started = levels->lastTapChallengeTime;
    // A quarter of a second is still inside the announcement; the 2 s after the drop would be
    // enough for it to finish had it not been stopped.
    app.RunFrames(5, FRAME);
    levels->HideTapChallenge();
    app.RunFrames(40, FRAME);
    EXPECT_EQ(levels->mode, GameMode::AUTO);
    EXPECT_FALSE(levels->isTapAllowed) << "the announcement was stopped";
    EXPECT_FALSE(ui.Has("ShowTapHint(1)"));
    EXPECT_EQ(music.calls, (std::vector<std::string>{"tap on", "tap off"}));
    EXPECT_TRUE(ui.Has("TapChallengeOff") && ui.Has("HideTapProgress") && ui.Has("HideTapHint"));

    levels->StopChallenge(true, 15);  // the display's timer, too late
    EXPECT_EQ(ui.Count("ShowTapChallengeEndPopup"), 0);
    // The drop keeps the start time, so the 90 s wait counts from when the challenge began. The
    // rate also stays at 3, as a dropped challenge is neither a win nor a loss.
    EXPECT_DOUBLE_EQ(levels->lastTapChallengeTime, started);
    EXPECT_FLOAT_EQ(levels->tapClickPerSecond, 3.0f);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"start_tap_challenge:"}));
}
