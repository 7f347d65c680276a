/*
 * Drives the speed button and the double-speed label without the rest of the display. The fixture
 * wires the button to its parts by hand; the tests start, pause, resume or replace its countdown,
 * let time pass with Seconds and Frames, and read back the text, position and active state. The
 * last test changes a DoubleSpeedFeature directly and checks the label that listens to it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/bonuses/DoubleSpeedFeature.h"
#include "game/ui/DoubleSpeedTimer.h"
#include "game/ui/PulseButton.h"
#include "game/ui/SpeedButton.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

// The speed button on its own, resting at x 500, with its flame, face, sign and timer.
class BoostButtonTest : public HudFixture {
protected:
    BoostButtonTest() {
        engine::RectTransform* rect = Rect("SpeedButton", {500, 300}, {170, 170});
        engine::GameObject& object = rect->GetGameObject();
        // Off while its parts are wired. The fixture never switches it on again: a test's Show or
        // DisableAndSetTimer does that.
        object.SetActive(false);
        speed = object.AddComponent<SpeedButton>();
        speed->buttonBackground = object.AddComponent<engine::UiImage>();
        speed->button = object.AddComponent<engine::Button>();
        speed->flame = &Rect("Flame", {0, 0}, {10, 10}, &object)->GetGameObject();
        engine::RectTransform* sign = Rect("Xx", {0, 0}, {10, 10}, &object);
        speed->pulseXx = sign->GetGameObject().AddComponent<PulseButton>();
        speed->xx = Label("Sign", {0, 0}, {10, 10}, &sign->GetGameObject());
        speed->timer = Label("Timer", {0, 0}, {170, 60}, &object);
        self = rect;
    }
    std::string Timer() const { return speed->timer->GetText(); }
    bool Shown() const { return speed->GetGameObject().ActiveSelf(); }

    SpeedButton* speed = nullptr;
    engine::RectTransform* self = nullptr;
};

TEST_F(BoostButtonTest, TheClockDropsTheFractionOfTheSecondAfterRoundingToTheMillisecond) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // 59.9996 rounds to 60.000 at the millisecond and shows a full minute, while 59.9 stays 59.900
    // and loses its fraction.
    for (Case c : {Case{59.9f, "00:59"}, Case{60.0f, "01:00"}, Case{59.9996f, "01:00"}, Case{0.0f, "00:00"},
                   Case{3599.0f, "59:59"}}) {
        EXPECT_EQ(BoostButton::Clock(c.seconds), c.shown) << c.seconds;
    }
}

TEST_F(BoostButtonTest, TheOfferedButtonSlidesInAndTheRunningOneIsDimmedAndCounts) {
    speed->Show();
    // The button jumps to its hidden place within the call, before any frame; the slide home must
    // be over 0.35 s later.
    EXPECT_FLOAT_EQ(self->AnchoredPosition().x, 500 + BoostButton::HIDDEN_OFFSET);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(self->AnchoredPosition().x, 500);
    EXPECT_TRUE(speed->button->interactable);
    EXPECT_TRUE(speed->flame->ActiveSelf());
    EXPECT_FALSE(speed->timer->GetGameObject().ActiveSelf());

    speed->DisableAndSetTimer(60);
    EXPECT_EQ(Timer(), "01:00");
    EXPECT_FALSE(speed->button->interactable);
    EXPECT_FALSE(speed->flame->ActiveSelf());
    EXPECT_FLOAT_EQ(speed->xx->color.a, 0.5f);
    EXPECT_FLOAT_EQ(speed->pulseXx->scaleFactor, 0.6f);
    // 60 - 1.5 leaves 58.5 s, and the half second is dropped.
    Seconds(1.5);
    EXPECT_EQ(Timer(), "00:58");
    speed->DisableAndSetTimer(10);  // a restart replaces the countdown
    EXPECT_EQ(Timer(), "00:10");
}

TEST_F(BoostButtonTest, APausedCountdownKeepsItsRemainder) {
    speed->DisableAndSetTimer(30);
    Seconds(2.5);
    speed->PauseTimer();
    Frames(1);
    std::string before = Timer();
    // 27.5 s are left at the pause. One more second after resuming gives 26.5, shown as 00:26; had
    // the pause counted, it would show 00:06.
    Seconds(20);
    EXPECT_EQ(Timer(), before);
    speed->ResumeTimer();
    Seconds(1);
    EXPECT_EQ(Timer(), "00:26");
}

TEST_F(BoostButtonTest, ACountdownFromZeroShowsZeroAndHidesHalfASecondLater) {
    speed->DisableAndSetTimer(0);
    EXPECT_EQ(Timer(), "00:00");
    // Still inside the half second of waiting. The next step passes it by 0.05 s, then allows the
    // slide out and a small margin.
    Seconds(0.45);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(speed->IsCounting());
    Seconds(0.1 + BoostButton::SLIDE_TIME + 0.05);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(speed->IsCounting());
}

// The double speed's label follows its feature once shown, its font smaller only when the text grows.
TEST_F(BoostButtonTest, TheDoubleSpeedLabelFollowsItsFeatureWithAFontByTheTextsLength) {
    DoubleSpeedFeature feature;
    engine::Text* label = Label("DoubleSpeed", {0, 0}, {170, 70});
    label->GetGameObject().SetActive(false);
    auto* shown = label->GetGameObject().AddComponent<DoubleSpeedTimer>();
    shown->timer = label;
    shown->feature = &feature;
    feature.isEnabled = true;
    label->GetGameObject().SetActive(true);
    EXPECT_EQ(label->GetText(), "00:00");
    EXPECT_FLOAT_EQ(label->fontSize, 40);
    struct Case {
        int seconds;
        const char* text;
        float font;
    };
    for (Case c : {Case{3599, "59:59", 40}, Case{3600, "1:00:00", 35}, Case{36000, "10:00:00", 30}}) {
        // The extra half second absorbs the 0.25 s update, so the whole second shown is the one in
        // the table. The font steps down at 7 and at 8 characters.
        feature.time = static_cast<float>(c.seconds) + 0.5f;
        feature.Update(0.25f);
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_FLOAT_EQ(label->fontSize, c.font) << c.text;
    }
    // Hiding the label must take its listener off the feature, or the feature would go on calling
    // a hidden label.
    label->GetGameObject().SetActive(false);
    EXPECT_EQ(feature.OnTime.ListenerCount(), 0);
}

}  // namespace
}  // namespace game
