// The verdict of the start's frame-rate sample on exact frame lengths.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/FrameRateSample.h"

namespace game {
namespace {

struct Frames {
    int count;
    double seconds;
};
struct Case {
    const char* name;
    std::vector<Frames> frames;  // runs of frames of one length, in order
    bool low;
    int sampled, fps;
};

constexpr double SLOW = 11.0 / 32, FAST = 1.0 / 32;  // exact in binary, so the shares are exact

TEST(FrameRateSample, MoreThanThirtyPercentSlowFramesIsLow) {
    const Case cases[] = {
        {"exactly 30 percent", {{12, SLOW}, {28, FAST}}, false, 40, 8},
        {"one frame more just over the limit", {{12, SLOW}, {1, 0.041}, {27, FAST}}, true, 40, 7},
        {"none slow", {{200, FAST}}, false, 160, 32},
        {"all slow", {{40, SLOW}}, true, 15, 2},
    };
    for (const Case& c : cases) {
        FrameRateSample sample;
        for (const Frames& run : c.frames) {
            for (int i = 0; i < run.count && !sample.Done(); ++i) sample.Add(run.seconds);
        }
        EXPECT_TRUE(sample.Done()) << c.name;
        EXPECT_EQ(sample.IsLow(), c.low) << c.name;
        EXPECT_EQ(sample.framesCount, c.sampled) << c.name;
        EXPECT_EQ(sample.Fps(), c.fps) << c.name;
    }
}

TEST(FrameRateSample, AFrameOfExactlyTheLimitIsNotSlow) {
    FrameRateSample sample;
    sample.Add(FrameRateSample::LOW_FRAME);
    sample.Add(FrameRateSample::LOW_FRAME + 1e-9);
    EXPECT_EQ(sample.lowFpsFrames, 1);
    EXPECT_FALSE(sample.Done());
}

}  // namespace
}  // namespace game
