#include "engine/platform/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A clock that only moves when the test or the pacer's sleep moves it.
struct FakeTime {
  double now = 100.0;
  std::vector<double> sleeps;
  engine::FrameClock Clock() {
    return engine::FrameClock([this] { return now; },
                              [this](double seconds) {
                                sleeps.push_back(seconds);
                                now += seconds;
                              });
  }
};

TEST(FrameClockTest, WaitsOutTheRestOfAFrameAtTheTarget) {
  FakeTime time;
  engine::FrameClock clock = time.Clock();
  EXPECT_EQ(clock.Tick(50), 0.0);  // the first frame has no predecessor
  time.now += 0.005;               // the frame's work took 5 ms of the 20 ms
  EXPECT_NEAR(clock.Tick(50), 0.020, 1e-9);
  ASSERT_EQ(time.sleeps.size(), 1u);
  EXPECT_NEAR(time.sleeps[0], 0.015, 1e-9);
}

TEST(FrameClockTest, NeverWaitsForALateFrameOrWithoutATarget) {
  FakeTime time;
  engine::FrameClock clock = time.Clock();
  clock.Tick(60);
  time.now += 0.1;  // far slower than 60 per second
  EXPECT_NEAR(clock.Tick(60), 0.1, 1e-9);
  time.now += 0.001;
  EXPECT_NEAR(clock.Tick(0), 0.001, 1e-9);
  time.now += 0.001;
  EXPECT_NEAR(clock.Tick(-1), 0.001, 1e-9);
  EXPECT_TRUE(time.sleeps.empty());
}

}  // namespace
