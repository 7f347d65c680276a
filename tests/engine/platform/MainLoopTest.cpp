#include "engine/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

// Frames of 4 ms of work on a clock that moves only by the work and the pacer's sleeps; the
// poll hook plays a script of pauses and the quit.
TEST(MainLoopTest, PacesFramesToTheTargetAndSlowsDownWhilePaused) {
  double now = 0.0;
  engine::FrameClock clock([&] { return now; }, [&](double seconds) { now += seconds; });
  engine::Scene scene;
  engine::Application application(scene);
  engine::Time::SetTargetFrameRate(50);
  std::vector<double> deltas;
  int polls = 0;
  application.SetPollHook([&] {
    ++polls;
    if (polls == 4) application.SetPaused(true);
    if (polls == 6) application.SetPaused(false);
    if (polls == 8) application.Quit();
    now += 0.004;
  });
  application.SetRenderHook([&] { deltas.push_back(engine::Time::UnscaledDeltaTime()); });

  EXPECT_EQ(engine::RunMainLoop(application, clock), 8);
  // The first frame has no predecessor; frames are 20 ms apart, 100 ms while paused (the
  // frames after polls 4 and 5 were chosen paced while paused).
  std::vector<double> expected = {0.0, 0.02, 0.02, 0.02, 0.1, 0.1, 0.02, 0.02};
  ASSERT_EQ(deltas.size(), expected.size());
  for (std::size_t i = 0; i < deltas.size(); ++i) EXPECT_NEAR(deltas[i], expected[i], 1e-6) << i;
  engine::Time::SetTargetFrameRate(0);
}

}  // namespace
