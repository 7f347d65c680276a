/*
 * Checks the order of work inside one frame and the clock that drives it. Recorder components,
 * hooks, a routine and a tween all append to one shared journal, and the tests compare that
 * journal with the expected sequence. Creating objects already writes entries, so tests that
 * compare the whole journal clear it just before the part they measure. The later tests feed
 * chosen real deltas to the app and read back scaled and unscaled time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "tests/engine/core/SceneFixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class FrameOrderTest : public SceneFixture {};

// Waits before its first entry, so starting the routine writes nothing. It never ends by itself
// and holds a plain pointer, so the journal must outlive it.
engine::Routine NoteEachFrame(std::vector<std::string>* journal) {
  for (;;) {
    co_await engine::NextFrame();
    journal->push_back("routine");
  }
}

TEST_F(FrameOrderTest, OneFrameRunsItsStepsInOrder) {
  auto* a = scene.CreateObject("a")->AddComponent<Recorder>(&journal, "A");
  auto* b = scene.CreateObject("b")->AddComponent<Recorder>(&journal, "B");
  b->StartRoutine(NoteEachFrame(&journal));
  float value = 0.0f;
  engine::Tween::To<float>([&] { return value; }, [&](const float& v) {
    value = v;
    journal.push_back("tween");
  }, 1.0f, 10.0f);
  // Posting from the poll hook proves that the queue is drained after polling in the same frame,
  // not one frame later.
  app.SetPollHook([&] {
    journal.push_back("poll");
    engine::MainThreadQueue::Main().Post([&] { journal.push_back("queue"); });
  });
  app.SetRenderHook([&] { journal.push_back("render"); });
  // A destroys its own object in the middle of Update: OnDisable follows at once and LateUpdate is
  // skipped, but OnDestroy waits until after rendering.
  a->onUpdate = [&] { scene.Destroy(&a->GetGameObject()); };
  // Drops the entries written while the scene was being set up.
  journal.clear();

  Frames(1);

  EXPECT_THAT(journal, ElementsAre("poll", "queue", "A.Start", "B.Start", "A.Update", "A.OnDisable", "B.Update",
                                   "routine", "tween", "B.LateUpdate", "render", "A.OnDestroy"));
}

TEST_F(FrameOrderTest, StartComesOnceBeforeTheFirstUpdateAndLateComersWaitAFrame) {
  auto* a = scene.CreateObject("a")->AddComponent<Recorder>(&journal, "A");
  a->onUpdate = [&] {
    a->onUpdate = nullptr;
    scene.CreateObject("c")->AddComponent<Recorder>(&journal, "C");
  };
  journal.clear();

  Frames(2);

  // C gets Awake and OnEnable on the spot, inside A's Update, but nothing else in frame 1. In
  // frame 2 its Start comes before A's Update, because pending Starts run ahead of the updates.
  EXPECT_THAT(journal, ElementsAre("A.Start", "A.Update", "C.Awake", "C.OnEnable", "A.LateUpdate",  // frame 1
                                   "C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"));
}

TEST_F(FrameOrderTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  LoggedErrors errors;
  auto* a = scene.CreateObject("thrower")->AddComponent<Recorder>(&journal, "A");
  scene.CreateObject("b")->AddComponent<Recorder>(&journal, "B");
  a->onUpdate = [] { throw std::runtime_error("broken floor"); };

  Frames(2);

  // One line per frame: a component that throws is not switched off, and its LateUpdate still
  // runs.
  ASSERT_EQ(errors.lines.size(), 2u);
  EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("Update on 'thrower'"));
  EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("broken floor"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Update"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.LateUpdate"), 2);
}

TEST_F(FrameOrderTest, PauseResumeAndQuitReachActiveComponents) {
  scene.CreateObject("a")->AddComponent<Recorder>(&journal, "A");
  auto* off = scene.CreateObject("off");
  off->AddComponent<Recorder>(&journal, "Off");
  off->SetActive(false);
  journal.clear();

  // Repeating a state reports nothing new, so two pauses give one Pause and two quits one Quit.
  // The inactive object hears none of them.
  app.SetPaused(true);
  app.SetPaused(true);
  app.SetPaused(false);
  app.Quit();
  app.Quit();

  EXPECT_THAT(journal, ElementsAre("A.Pause", "A.Resume", "A.Quit"));
  EXPECT_TRUE(app.IsQuitting());
  // Quitting ends the run with true although the condition never holds, and no frame is counted.
  EXPECT_TRUE(app.RunUntil([] { return false; }, 10, DT));
  EXPECT_EQ(engine::Time::FrameCount(), 0);
}

// One input pair and the per-frame deltas it must give; the name becomes the test's suffix.
struct TimeCase {
  const char* name;
  double realDelta;
  float timeScale;
  bool paused;
  bool adPlaying;
  float expectedDelta;
  float expectedUnscaled;
};

class TimeStepTest : public SceneFixture, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeStepTest, GameTimeIsScaledCappedAndFrozen) {
  const TimeCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  app.SetPaused(c.paused);
  engine::Time::SetAdPlaying(c.adPlaying);

  // Two equal frames, so that the running totals are checked as well as the last delta.
  app.RunFrame(c.realDelta);
  app.RunFrame(c.realDelta);

  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), c.expectedDelta);
  EXPECT_DOUBLE_EQ(engine::Time::GameTime(), 2.0 * c.expectedDelta);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), c.expectedUnscaled);
  EXPECT_DOUBLE_EQ(engine::Time::UnscaledTime(), 2.0 * c.expectedUnscaled);
  EXPECT_EQ(engine::Time::FrameCount(), 2);
}

// The cap comes before the scale: 0.5 s is cut to 0.1 and then halved to 0.05, whereas scaling
// first would give 0.25 and then 0.1. Unscaled time is neither capped nor frozen, but a clock
// running backwards counts as 0. 0.015625 is 1/64, exact in binary.
INSTANTIATE_TEST_SUITE_P(Cases, TimeStepTest,
                         ::testing::Values(TimeCase{"plain", 0.015625, 1.0f, false, false, 0.015625f, 0.015625f},
                                           TimeCase{"scaled", 0.015625, 2.0f, false, false, 0.03125f, 0.015625f},
                                           TimeCase{"capped", 0.5, 1.0f, false, false, 0.1f, 0.5f},
                                           TimeCase{"cappedThenScaled", 0.5, 0.5f, false, false, 0.05f, 0.5f},
                                           TimeCase{"paused", 0.015625, 1.0f, true, false, 0.0f, 0.015625f},
                                           TimeCase{"videoAd", 0.015625, 1.0f, false, true, 0.0f, 0.015625f},
                                           TimeCase{"negativeScale", 0.015625, -1.0f, false, false, 0.0f, 0.015625f},
                                           TimeCase{"clockBackwards", -0.25, 1.0f, false, false, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameOrderTest, RunSecondsCoversTheSpanInWholeFrames) {
  EXPECT_EQ(app.RunSeconds(1.0, DT), 64);
  EXPECT_DOUBLE_EQ(engine::Time::GameTime(), 1.0);
  // 0.1 / 0.03 is about 3.3, so a fourth frame is needed to cover the span.
  EXPECT_EQ(app.RunSeconds(0.1, 0.03), 4);
}

}  // namespace
}  // namespace enginetest
