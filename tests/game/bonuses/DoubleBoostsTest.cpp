/*
 * Checks the two boosts of the level controller: double income, earned by videos, and double
 * speed, added as bought time. WatchVideo runs a whole request and its result, after which the
 * tests often set the remaining time by hand and call Update to reach a given moment. Time is
 * counted down by Update alone, so a test passes minutes in a single call. The effects are read
 * from levelsMultiplier for income and from blocksPerClick on the mesh for speed.
 */
#include <string>
#include <vector>

#include "tests/game/bonuses/BonusFixture.h"
#include "tests/support/RecordingUi.h"

namespace game {
namespace {

// The double income (videos, capped) and the double speed (bought, uncapped) of the level
// controller, their time texts and what they double.
class DoubleBoostsTest : public BonusFixture {
protected:
    DoubleBoostsTest() { mesh->levels = levels; }
    DoubleMoneyFeature& money() { return levels->doubleMoneyFeature; }
    DoubleSpeedFeature& speed() { return levels->doubleSpeedFeature; }
    // Activate only asks for the video; the boost depends on how it finishes, and false stands for
    // a video closed early.
    void WatchVideo(bool watched = true) {
        money().Activate();
        ads.Finish(watched);
    }
    // The unit letters are taken from the localization, so the expected texts follow its wording.
    std::string Sec() const { return localization.S_SMALL; }
    std::string Min() const { return localization.M_SMALL; }

    RecordingUi ui;
};

TEST_F(DoubleBoostsTest, AVideoClosedEarlyChangesNothing) {
    WatchVideo(false);
    EXPECT_EQ(ads.requests, std::vector<AdPlacement>{AdPlacement::DOUBLE_MONEY});
    EXPECT_FALSE(money().isEnabled);
    // A boost that has not been started reports -1 and not 0.
    EXPECT_FLOAT_EQ(money().Time(), -1);
    EXPECT_TRUE(Events("double_money").empty());
}

TEST_F(DoubleBoostsTest, EachVideoAddsFiveMinutesUpToHalfAnHour) {
    struct Case {
        float before;
        float after;
    };
    // Each video adds 300 seconds and the total stops at 1800: 1200 becomes 1500, while 1600 would
    // reach 1900 and is cut to 1800.
    for (Case c : {Case{1200, 1500}, Case{1500, 1800}, Case{1600, 1800}, Case{1800, 1800}}) {
        // This video only makes sure the boost is running. The time is then overwritten, and the
        // second video is the one being measured.
        WatchVideo();
        money().time = c.before;
        WatchVideo();
        EXPECT_FLOAT_EQ(money().Time(), c.after) << "from " << c.before;
    }
    // The first video found the boost off and reports false; the last one lengthened a boost
    // already running and reports true.
    EXPECT_EQ(Events("double_money").front(), "double_money: false");
    EXPECT_EQ(Events("double_money").back(), "double_money: true");
}

TEST_F(DoubleBoostsTest, TheIncomeIsDoubledExactlyWhileItRuns) {
    levels->UpdateLevelsMultiplierWithUI();
    double plain = levels->levelsMultiplier;
    WatchVideo();
    EXPECT_DOUBLE_EQ(levels->levelsMultiplier, plain * 2);
    // One video gives 300 seconds, so this single step uses up all of it and has to bring the
    // multiplier back as well.
    money().Update(300);
    EXPECT_FALSE(money().isEnabled);
    EXPECT_DOUBLE_EQ(levels->levelsMultiplier, plain);
}

// The popup and button hear a new text once per whole second: a fresh 300 s says 299 in its first
// frame, and the last second says progress 0.
TEST_F(DoubleBoostsTest, TheTimeIsReportedOncePerWholeSecond) {
    std::vector<std::pair<float, std::string>> heard;
    money().OnTime.AddListener(
        [&](float progress, const std::string& text) { heard.emplace_back(progress, text); });
    EXPECT_EQ(money().GetTimeString(), "0" + Sec());
    WatchVideo();
    // The time goes from 300 to 299.75, 299.5, 299.25 and 299. All four are 299 in whole seconds,
    // so the listener is called once.
    for (int i = 0; i < 4; ++i) money().Update(0.25f);
    ASSERT_EQ(heard.size(), 1u);
    // Progress is measured against the cap of 1800 seconds and not against the 300 just earned.
    EXPECT_FLOAT_EQ(heard[0].first, 299.0f / 1800.0f);
    EXPECT_EQ(heard[0].second, "4" + Min() + "59" + Sec());
    // Going from 0.5 to 0.25 reaches whole second 0 and reports progress 0; the next step runs
    // past the end and switches the boost off.
    money().time = 0.5f;
    money().Update(0.25f);
    money().Update(0.5f);
    EXPECT_FLOAT_EQ(heard.back().first, 0.0f);
    EXPECT_FALSE(money().isEnabled);
}

TEST_F(DoubleBoostsTest, TheTimeTextsShowMinutesAndSeconds) {
    struct Case {
        float remainder;
        std::string money;
        std::string speed;
    };
    const Case cases[] = {
        {65.25f, "1" + Min() + "5" + Sec(), "01:05"},
        {60.0f, "1" + Min(), "01:00"},
        {59.9f, "59" + Sec(), "00:59"},
        {0.4f, "0" + Sec(), "00:00"},
        {3725.5f, "", "1:02:05"},
        {90000.0f, "", "25:00:00"},  // a stock of more than a day counts its hours in full
    };
    for (const Case& c : cases) {
        // An empty money text skips the income boost, as those times lie above its cap of half an
        // hour.
        if (!c.money.empty()) {
            WatchVideo();
            // The extra hundredth is taken off again by the Update below, so the text is made for
            // the time in the table: 65.25 shows as one minute and five seconds, with the fraction
            // dropped.
            money().time = c.remainder + 0.01f;
            // Resetting the last reported second makes the next Update build a new text, even if
            // the whole second is the same as before.
            money().lastSeconds = -1;
            money().Update(0.01f);
            EXPECT_EQ(money().GetTimeString(), c.money) << c.remainder;
        }
        // Adding a second switches the boost on, so that Update counts down; the amount itself is
        // overwritten in the next line.
        speed().AppendTime(1);
        speed().time = c.remainder + 0.01f;
        speed().lastSeconds = -1;
        speed().Update(0.01f);
        EXPECT_EQ(speed().GetTimeString(), c.speed) << c.remainder;
    }
}

TEST_F(DoubleBoostsTest, BoughtTimeAddsUpAndTheBlockRateFallsBackWhenItEnds) {
    EXPECT_EQ(speed().GetTimeString(), "00:00");
    speed().AppendTime(300);
    EXPECT_TRUE(ui.Has("ShowDoubleSpeedTimer"));
    EXPECT_EQ(mesh->blocksPerClick, 2);
    speed().Update(10);
    EXPECT_EQ(speed().GetTimeString(), "04:50");
    // Bought time is added to what is left: 300 - 10 + 300 = 590. The timer is shown once, because
    // the second purchase lengthens a boost that is already running.
    speed().AppendTime(300);
    EXPECT_FLOAT_EQ(speed().Time(), 590);
    EXPECT_EQ(ui.Count("ShowDoubleSpeedTimer"), 1);
    EXPECT_EQ(Events("double_money"),
              (std::vector<std::string>{"double_money: false", "double_money: true"}));

    speed().Pause();
    // A paused boost ignores the time passed to it, so the 590 seconds are still there afterwards.
    speed().Update(100);
    EXPECT_FLOAT_EQ(speed().Time(), 590);
    speed().UnPause();
    speed().Update(590);
    EXPECT_FALSE(speed().isEnabled);
    EXPECT_TRUE(ui.Has("HideDoubleSpeedTimer"));
    EXPECT_EQ(mesh->blocksPerClick, 1);
}

}  // namespace
}  // namespace game
