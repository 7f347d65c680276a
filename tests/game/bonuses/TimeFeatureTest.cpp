#include <gtest/gtest.h>

#include "game/bonuses/TimeFeature.h"

using game::TimeFeature;

TEST(TimeFeature, RunsItsActionOnceWhenTheDelayHasPassed) {
    TimeFeature feature;
    int runs = 0;
    feature.RunAfterDelay(1.0f, [&] { ++runs; });
    for (int frame = 0; frame < 9; ++frame) feature.Update(0.1f);
    EXPECT_EQ(runs, 0);
    feature.Update(0.15f);
    EXPECT_EQ(runs, 1);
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
        feature.RunAfterDelay(1.0f, again);
    };
    feature.RunAfterDelay(1.0f, again);
    for (int frame = 0; frame < 30; ++frame) feature.Update(0.1f);
    EXPECT_EQ(runs, 3);
}
