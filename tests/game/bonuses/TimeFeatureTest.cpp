/*
 * Checks a countdown that runs a stored action once. RunAfterDelay sets the remaining time and the
 * action, and Update takes the frame's length off until nothing is left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/bonuses/TimeFeature.h"

using game::TimeFeature;

TEST(TimeFeature, RunsItsActionOnceWhenTheDelayHasPassed) {
    TimeFeature feature;
    int runs = 0;
    feature.RunAfterDelay(1.0f, [&] { ++runs; });
    // Nine steps of 0.1 leave about 0.1, and the step of 0.15 then goes past zero.
    for (int frame = 0; frame < 9; ++frame) feature.Update(0.1f);
    EXPECT_EQ(runs, 0);
    feature.Update(0.15f);
    EXPECT_EQ(runs, 1);
    // -1 marks an idle countdown, so later updates find nothing to run.
    EXPECT_FLOAT_EQ(feature.time, -1.0f);
    for (int frame = 0; frame < 20; ++frame) feature.Update(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST(TimeFeature, PauseHoldsTheCountdownAndCancelDropsIt) {
    TimeFeature feature;
    int runs = 0;
    feature.RunAfterDelay(0.5f, [&] { ++runs; });
    feature.Pause();
    feature.Update(1.0f);
    EXPECT_EQ(runs, 0);
    EXPECT_FLOAT_EQ(feature.time, 0.5f);
    // Unpausing comes first, or the pause alone would keep the last update from firing and the
    // cancel would prove nothing.
    feature.UnPause();
    feature.Cancel();
    feature.Update(1.0f);
    EXPECT_EQ(runs, 0);
}

TEST(TimeFeature, AnActionMayArmTheNextCountdown) {
    TimeFeature feature;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // The action re-arms the feature while it is firing. Resetting the time after the action
        // instead of before it would wipe out the new countdown and leave runs at 1.
        feature.RunAfterDelay(1.0f, again);
    };
    feature.RunAfterDelay(1.0f, again);
    for (int frame = 0; frame < 30; ++frame) feature.Update(0.1f);
    EXPECT_EQ(runs, 3);
}

// How many times the action runs for a countdown armed with `armed` seconds and stepped by `frames`.
TEST(TimeFeature, FiresOnceInTheFrameItsRemainderReachesZero) {
    struct Case {
        const char* what;
        float armed;
        std::vector<float> frames;
        int runs;
    };
    const Case cases[] = {
        {"armed with zero", 0.0f, {1, 1}, 0},
        {"armed with a negative time", -1.0f, {1}, 0},
        {"a frame short of zero", 1.0f, {0.5f, 0.49f}, 0},
        {"exactly zero", 1.0f, {0.5f, 0.5f}, 1},
        {"past zero, then on", 0.1f, {1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        TimeFeature feature;
        int runs = 0;
        feature.RunAfterDelay(c.armed, [&] { ++runs; });
        for (float frame : c.frames) feature.Update(frame);
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}

TEST(TimeFeature, ReArmingReplacesTheRemainderAndTheAction) {
    TimeFeature feature;
    std::vector<int> fired;
    feature.RunAfterDelay(1.0f, [&] { fired.push_back(1); });
    feature.Update(0.5f);
    feature.RunAfterDelay(2.0f, [&] { fired.push_back(2); });
    // The replaced countdown had 0.5 left, so this step would fire the first action if any of it
    // had survived.
    feature.Update(1.0f);
    EXPECT_TRUE(fired.empty());
    feature.Update(1.0f);
    EXPECT_EQ(fired, std::vector<int>{2});
    feature.Cancel();  // after it fired: nothing changes
    feature.Update(5.0f);
    EXPECT_EQ(fired, std::vector<int>{2});
}
