/*
 * Checks the whole in-game display: the floor ring, counters, fast-build bar, safe area, sliding
 * bottom bar, toast, loading screen and tap challenge popups. Tests call the display as the game
 * would, let time pass and read the resulting objects, many of them found by their path under the
 * root. The second fixture adds a real level controller, so that a tap challenge runs through both
 * sides: the controller starts it, the display counts it down, and either the countdown or the
 * last tap ends it. Several checks concern timers that must not outlive what started them.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/ui/CounterText.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/NotEnoughPopup.h"
#include "game/ui/ResourceRow.h"
#include "game/ui/TapChallengePopup.h"
#include "game/ui/TapProgress.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

class HeadsUpDisplayTest : public HudDisplayFixture {
protected:
    engine::RectTransform& BottomBar() const { return *hud->Root().Find("SafeArea/Bottom")->GetComponent<engine::RectTransform>(); }
    bool DimmerShown() const { return hud->Root().Find("Popups/Dimmer")->ActiveSelf(); }
    engine::Color DimmerColor() const { return hud->Root().Find("Popups/Dimmer")->GetComponent<engine::UiImage>()->color; }
};

TEST_F(HeadsUpDisplayTest, TheRingFillsWithTheFloorAndCyclesItsHueOnABonusFloorOnly) {
    hud->FillCurrentFloorProgress(0, 120);
    EXPECT_FLOAT_EQ(hud->CurrentFloorProgress().fillAmount, 0.0f);
    hud->FillCurrentFloorProgress(120, 120);
    EXPECT_FLOAT_EQ(hud->CurrentFloorProgress().fillAmount, 1.0f);

    hud->UpdateCurrentFloorProgress(-1);
    // A bonus floor is reported repeatedly while it is built; the second call must leave the hue
    // cycle running.
    hud->UpdateCurrentFloorProgress(-1);
    EXPECT_TRUE(hud->IsColorAnimationRunning());
    Frames(10);
    engine::Color cycled = hud->CurrentFloorProgress().color;
    EXPECT_FALSE(cycled.r == 1 && cycled.g == 1 && cycled.b == 1) << "a bonus floor's ring changes hue";
    EXPECT_TRUE(hud->Root().Find("SafeArea/Top/Floor/Bonus")->ActiveSelf());
    // Ends the cycle at an arbitrary hue, so the ring and the current floor's icon both have to be
    // set back to white.
    hud->UpdateCurrentFloorProgress(0);
    EXPECT_FALSE(hud->IsColorAnimationRunning());
    EXPECT_EQ(hud->CurrentFloorProgress().color, engine::Color::White());
    EXPECT_EQ(hud->Queue().currentFloorIcon->color, engine::Color::White());
    EXPECT_FALSE(hud->Root().Find("SafeArea/Top/Floor/Bonus")->ActiveSelf());
}

TEST_F(HeadsUpDisplayTest, CoinsChangingManyTimesAFrameAreDrawnOnceLateInIt) {
    hud->UpdatePoints(10);
    hud->UpdatePoints(2000);
    hud->UpdatePoints(1234567);
    EXPECT_EQ(hud->Coins().Shown(), "0") << "nothing is drawn before the frame ends";
    Frames(1);
    EXPECT_EQ(hud->Coins().Shown(), "1.23M");
    hud->UpdateHard(42);
    EXPECT_EQ(hud->Gems().Shown(), "42") << "gems show at once";
}

TEST_F(HeadsUpDisplayTest, TheFloorCounterAndResourceRowFollowWhatTheGameOpens) {
    hud->SetLevelsCounter(12);
    EXPECT_EQ(hud->FloorsCounter().GetText(), localization.FLOOR + " 12");
    TypeFloor farm(2, true, true, true);
    // The first type comes without a TypeFloor, so the display must open its resource item without
    // needing one.
    hud->FirstOpen(0, nullptr, 1);
    EXPECT_TRUE(hud->Resources().Item(0).IsShown());
    EXPECT_FALSE(hud->Root().Find("NewFloorType")->ActiveSelf()) << "the first type opens without a banner";
    EXPECT_EQ(sound.bigUnlock, 0);
    hud->FirstOpen(2, &farm, 1);
    EXPECT_TRUE(hud->Root().Find("NewFloorType")->ActiveSelf());
    EXPECT_EQ(sound.bigUnlock, 1);
    // The row has no item for index 10; the call must neither fail nor open anything.
    hud->FirstOpen(10, &farm, 1);  // past the row: ignored
    Seconds(4.0);
    EXPECT_FALSE(hud->Root().Find("NewFloorType")->ActiveSelf()) << "the banner closes by itself";
}

// The fast-build bar shows the level controller's list; the price label hangs under the last
// closed type and is written again only when the price changes.
TEST_F(HeadsUpDisplayTest, TheFastBuildBarShowsItsTypesWithThePriceUnderTheLastClosedOne) {
    TypeFloor open(0, true, true, true), closedA(1, false, false, false), closedB(2, false, false, false);
    closedA.price = 500;
    closedB.price = 2500;
    // The list has an entry for each button, and a null entry hides its button.
    hud->ChangeFastBuildButtons({&open, &closedA, &closedB, nullptr, nullptr});
    EXPECT_TRUE(hud->FastBuildButton(2)->ActiveSelf());
    EXPECT_FALSE(hud->FastBuildButton(3)->ActiveSelf());
    engine::GameObject* label = hud->Root().Find("SafeArea/Bottom/Fast2/FastBuildLocked");
    ASSERT_NE(label, nullptr) << "the label hangs under the later closed type";
    engine::Text* price = label->Find("Price")->GetComponent<engine::Text>();
    EXPECT_EQ(price->GetText(), "<sprite=0>2.5K");
    EXPECT_EQ(hud->GetFloorTypes(), std::vector<engine::GameObject*>{hud->FastBuildButton(0)}) << "closed types are left out";

    // A marker text: if the same price were written again, it would be replaced.
    price->SetText("untouched");
    hud->UpdateNextForUnlock(&closedB);
    EXPECT_EQ(price->GetText(), "untouched") << "an unchanged price is not written again";
    hud->UpdateNextForUnlock(nullptr);
    EXPECT_FALSE(label->ActiveSelf());
    // The label was hidden by the null above, and a list that has only an open type must not bring
    // it back.
    hud->ChangeFastBuildButtons({&open, nullptr, nullptr, nullptr, nullptr});
    EXPECT_FALSE(label->ActiveSelf()) << "a list without closed types hides it";
}

TEST_F(HeadsUpDisplayTest, TheSafeAreaKeepsFiftyPixelsOverAnyBottomInsetAndAQuarterOfTheTopOne) {
    struct Case {
        engine::PixelRect safe;
        engine::PixelRect fitted;
    };
    const glm::vec2 screen(1080, 2340);
    // In the second case the safe top edge is 80 + 2180 = 2260, which leaves 80 above it; a
    // quarter of that, 20, is given back, so the fitted area runs from 50 to 2280 and is 2230
    // high. In the third a bottom inset of 1 already becomes 50, while the right edge stays at 30
    // + 1020 = 1050. Without a bottom inset nothing is added.
    for (Case c : {Case{{0, 0, 1080, 2340}, {0, 0, 1080, 2340}},
                   Case{{0, 80, 1080, 2180}, {0, 50, 1080, 2230}},     // a notch of 80 on top, 80 below
                   Case{{30, 1, 1020, 2339}, {0, 50, 1050, 2290}}}) {  // the left inset is ignored
        EXPECT_EQ(HeadsUpDisplay::SafeArea(c.safe, screen), c.fitted) << c.safe.y << " " << c.safe.height;
    }
}

TEST_F(HeadsUpDisplayTest, TheBottomBarSlidesOutAndBackAndCountsAsAMenuWhileItMoves) {
    EXPECT_FALSE(hud->AreUpgradesOrMapOrBuildMenusShown());
    hud->HideScreenUI();
    Seconds(0.25);
    EXPECT_TRUE(hud->AreUpgradesOrMapOrBuildMenusShown()) << "the tutorial waits while the bar slides";
    // 0.55 s after the call the slide is over and the bar no longer counts as a menu.
    Seconds(0.3);
    EXPECT_FALSE(hud->AreUpgradesOrMapOrBuildMenusShown());
    EXPECT_FLOAT_EQ(BottomBar().AnchoredPosition().y, HeadsUpDisplay::BOTTOM_HIDDEN_Y);
    hud->ShowScreenUI();
    Seconds(0.6);
    EXPECT_NEAR(BottomBar().AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(HeadsUpDisplayTest, AToastNamesTheShortResourceWithItsIcons) {
    hud->ShowNotEnoughResources(3, 20, 125);
    EXPECT_EQ(hud->Toast().text->GetText(), NotEnoughPopup::ResourcesText(3, 20, 125));
    // Checked apart from the helper, which would agree with itself even if both were wrong: the
    // amount owned is red, the amount needed is not.
    EXPECT_NE(hud->Toast().text->GetText().find("<color=#f55>20</color>/125"), std::string::npos);
}

TEST_F(HeadsUpDisplayTest, TheLoadingScreenCountsItsDotsAgainEachTimeAndHidesItselfAfterThirtySeconds) {
    engine::GameObject& screen = *hud->Root().Find("Loading");
    const engine::Text& text = *screen.Find("Text")->GetComponent<engine::Text>();
    hud->ShowLoading();
    EXPECT_EQ(text.GetText(), localization.LOADING);
    Seconds(1.1);
    EXPECT_EQ(text.GetText(), localization.LOADING + "..");
    hud->HideLoading();
    // Shown again after 1.1 s, so the thirty seconds must start over. A timer left from the first
    // show would end 28.9 s into this one and fail the check at 29.5 s.
    hud->ShowLoading();
    EXPECT_EQ(text.GetText(), localization.LOADING) << "a new show starts with the bare word";
    Seconds(29.5);
    EXPECT_TRUE(screen.ActiveSelf());
    Seconds(0.6);
    EXPECT_FALSE(screen.ActiveSelf()) << "shown and never hidden, it goes by itself";
}

// The end of a tap challenge: the popup opens behind a dimmer in the win or loss colour; one waiting
// behind another popup opens over the dimmer as it already is.
TEST_F(HeadsUpDisplayTest, ATapChallengePopupOpensOverItsOwnColourOnlyWhenTheQueueIsFree) {
    std::vector<std::string> pressed;
    // The callbacks record which button was pressed, so the list also shows how many taps got
    // through.
    hud->ShowTapChallengeEndPopup(true, 5000, nullptr, 0, [&](glm::vec2) { pressed.push_back("video"); },
                                  [&](glm::vec2) { pressed.push_back("collect"); });
    Frames(1);
    ASSERT_TRUE(DimmerShown());
    engine::Color winColor = DimmerColor();
    EXPECT_EQ(winColor, engine::Color::Parse("#1E5A2C"))
        << "the dimmer's first showing keeps its tint";
    EXPECT_TRUE(hud->TapChallenge().IsShown());
    EXPECT_EQ(music.lowered, 1);

    // Called while the first popup is open, so this one waits its turn and must not recolour the
    // dimmer.
    hud->ShowTapChallengeEndPopup(false, 5000, nullptr, 0, [](glm::vec2) {}, [](glm::vec2) {});
    Seconds(1.1);  // the collect button shows after a second
    // Read only once the button has appeared; both taps below use the same point.
    const glm::vec2 collect = hud->TapChallenge().bottomButton->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    Tap(collect);
    Tap(collect);
    EXPECT_EQ(pressed, std::vector<std::string>{"collect"}) << "a second tap while the game acts reaches nothing";
    hud->HideTapChallengeEndPopup();
    Seconds(0.5);
    EXPECT_TRUE(hud->TapChallenge().IsShown()) << "the lost challenge's popup came next";
    EXPECT_EQ(DimmerColor(), winColor) << "over the dimmer as it was";
    // The music was lowered once for the run of popups, not once for each, so only closing the
    // last one brings it back.
    EXPECT_EQ(music.lowered, 1);
    hud->HideTapChallengeEndPopup();
    Seconds(0.7);
    EXPECT_FALSE(DimmerShown());
    EXPECT_EQ(music.lowered, 0);
}

// The tap challenge's bar counts down 15 s after the 1.4 s announcement and then ends the
// challenge as lost; a win hides the bar and its countdown with it.
class TapChallengeDisplayTest : public HudDisplayFixture {
protected:
    // The cost table goes in before the types are filled, and one frame runs before a challenge is
    // started.
    TapChallengeDisplayTest() {
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(testing::TestCostTable());
        levels->FillTypeFloors();
        Frames(1);
    }
    LevelsController* levels = nullptr;
};

TEST_F(TapChallengeDisplayTest, TheCountdownEndsALeftChallengeAsLost) {
    levels->StartTapChallenge();
    EXPECT_EQ(hud->TapBar().timer->GetText(), "00:15");
    // 15.9 s in, half a second of the countdown is left; the timer drops the fraction and already
    // shows zero, but the challenge is still on.
    Seconds(1.4 + 15 - 0.5);
    EXPECT_EQ(levels->mode, GameMode::TAP) << "the countdown starts after the announcement";
    EXPECT_EQ(hud->TapBar().timer->GetText(), "00:00");
    // 17.4 s in, one second past the end at 16.4 s.
    Seconds(1.5);
    EXPECT_EQ(levels->mode, GameMode::AUTO);
    // The elapsed time leaves out the 1.4 s of the announcement.
    EXPECT_NEAR(hud->GetTapProgressEllapsedTime(), 15.0f, 0.1f);
    EXPECT_TRUE(hud->TapChallenge().IsShown());
}

TEST_F(TapChallengeDisplayTest, AWonChallengeStopsTheCountdown) {
    levels->StartTapChallenge();
    // 1.6 s of the countdown are used up, since the first 1.4 s belong to the announcement.
    Seconds(3);
    // One tap short of the goal, so the single tap below wins.
    levels->challengeTaps = levels->challengeTapsNeeds - 1;
    levels->Tap();
    ASSERT_EQ(levels->mode, GameMode::AUTO);
    float tapped = hud->GetTapProgressEllapsedTime();
    // Longer than the 13.4 s that were left, so a countdown still running would reach its end here
    // and finish the challenge a second time.
    Seconds(20);
    EXPECT_FLOAT_EQ(hud->GetTapProgressEllapsedTime(), tapped) << "no countdown after the win";
    EXPECT_NEAR(levels->tapClickPerSecond, 4.0f, 1e-6) << "no second end as a loss";
    EXPECT_FALSE(hud->TapBar().GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace game
