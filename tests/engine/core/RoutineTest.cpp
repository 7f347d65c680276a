/*
 * Checks when coroutine routines start, resume and end, and how their owner component controls
 * them. Routines write notes stamped with the frame number into the fixture's journal; a test
 * starts them, steps frames of 1/64 s, changes the owner, pause state or a condition between
 * steps, and compares the whole journal. Frame 0 means inside the StartRoutine call, before a
 * frame has run. Exact journal matches also prove that nothing ran too early, too late or after a
 * stop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneFixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class RoutineTest : public SceneFixture {
 protected:
  RoutineTest() : owner(scene.CreateObject("owner")->AddComponent<Plain>()) {}

  // Frame in which each note was written, so tests read when a routine went on.
  void Note(const std::string& text) { journal.push_back(text + "@" + std::to_string(engine::Time::FrameCount())); }

  // The name is taken by value so that it lives in the coroutine's own frame; a reference could
  // dangle after the first wait. With count 0 the body never waits and writes just its end note.
  engine::Routine Steps(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
      Note(name + std::to_string(i));
      co_await engine::NextFrame();
    }
    Note(name + "end");
  }

  Plain* owner;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartCall) {
  auto handle = owner->StartRoutine(Steps("a", 2));
  EXPECT_THAT(journal, ElementsAre("a0@0"));
  EXPECT_TRUE(handle.IsRunning());
  // One frame more than the routine needs, to show that nothing is written after its end.
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("a0@0", "a1@1", "aend@2"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyStarted) {
  Plain* second = scene.CreateObject("second")->AddComponent<Plain>();
  second->StartRoutine(Steps("b", 1));
  // Started between two routines of the other component, so that grouping by owner would give b,
  // c, a and fail the check.
  owner->StartRoutine(Steps("a", 1));
  second->StartRoutine(Steps("c", 1));
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("b0@0", "a0@0", "c0@0", "bend@1", "aend@1", "cend@1"));
}

struct OwnerCase {
  const char* name;
  std::function<void(Plain&)> switchOff;
  std::function<void(Plain&)> switchOn;
};

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwnerTest, AnOwnerSwitchedOffStopsItsRoutinesForGood) {
  auto handle = owner->StartRoutine(Steps("a", 5));
  Frames(1);
  GetParam().switchOff(*owner);
  EXPECT_FALSE(handle.IsRunning());
  Frames(1);
  // The destroyed cases have no way back and leave switchOn empty; calling an empty std::function
  // would throw. Where the owner does come back, the journal must still end at a1@1, so a stop is
  // not a pause.
  if (GetParam().switchOn) GetParam().switchOn(*owner);
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("a0@0", "a1@1"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineOwnerTest,
    ::testing::Values(
        OwnerCase{"disabled", [](Plain& p) { p.SetEnabled(false); }, [](Plain& p) { p.SetEnabled(true); }},
        OwnerCase{"deactivated", [](Plain& p) { p.GetGameObject().SetActive(false); },
                  [](Plain& p) { p.GetGameObject().SetActive(true); }},
        OwnerCase{"parentDeactivated",
                  [](Plain& p) {
                    // The owner's own active switch stays on in this case; it goes off only
                    // through its new parent.
                    auto* parent = p.GetScene().CreateObject("parent");
                    p.GetGameObject().SetParent(parent);
                    parent->SetActive(false);
                  },
                  [](Plain& p) { p.GetGameObject().Parent()->SetActive(true); }},
        OwnerCase{"destroyed", [](Plain& p) { p.GetScene().Destroy(&p.GetGameObject()); }, nullptr},
        OwnerCase{"componentDestroyed", [](Plain& p) { p.GetScene().Destroy(&p); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartingOnAnInactiveOwnerDoesNothing) {
  owner->GetGameObject().SetActive(false);
  // Calling Steps runs none of its body, which waits for the start. A refused start therefore
  // leaves the journal empty, without even the a0 note, and waking the owner later does not make
  // up for it.
  auto handle = owner->StartRoutine(Steps("a", 1));
  owner->GetGameObject().SetActive(true);
  Frames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(journal.empty());
}

// Starts a routine in Awake and another in OnDisable.
class Starter : public engine::Component {
 public:
  explicit Starter(engine::Routine (*make)()) : make_(make) {}
  void Awake() override { fromAwake = StartRoutine(make_()); }
  // Runs while the component is being switched off, so this start must leave nothing running.
  void OnDisable() override { fromDisable = StartRoutine(make_()); }
  engine::RoutineHandle fromAwake;
  engine::RoutineHandle fromDisable;

 private:
  engine::Routine (*make_)();
};

TEST_F(RoutineTest, AwakeMayStartRoutinesButOnDisableMayNot) {
  // The unary plus turns the lambda into the plain function pointer that the constructor takes;
  // this works because it captures nothing.
  auto* starter = scene.CreateObject("starter")->AddComponent<Starter>(+[]() -> engine::Routine {
    for (;;) co_await engine::NextFrame();
  });
  EXPECT_TRUE(starter->fromAwake.IsRunning());
  starter->SetEnabled(false);
  EXPECT_FALSE(starter->fromAwake.IsRunning());
  EXPECT_FALSE(starter->fromDisable.IsRunning());
  EXPECT_EQ(scene.Routines().Count(), 0);
}

TEST_F(RoutineTest, ARoutineThatSwitchesOffItsOwnerRunsOnlyToItsNextWait) {
  // The lambda is held in a local because a coroutine made from it reads its captures through the
  // lambda object, which must outlive every resume. The same goes for the other capturing lambdas
  // below.
  auto selfStop = [this]() -> engine::Routine {
    Note("before");
    // Stopping cannot cut into a step that is already running, so "after" is still written; the
    // routine is just not resumed from the wait that follows.
    owner->SetEnabled(false);
    Note("after");
    co_await engine::NextFrame();
    Note("never");
  };
  owner->StartRoutine(selfStop());
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("before@0", "after@0"));
}

TEST_F(RoutineTest, StopEndsOneRoutineAndStopAllEndsEveryOneOfTheOwner) {
  auto a = owner->StartRoutine(Steps("a", 3));
  owner->StartRoutine(Steps("b", 3));
  owner->StartRoutine(Steps("c", 3));
  Frames(1);
  owner->StopRoutine(a);
  Frames(1);
  // By now a has been stopped after frame 1 and the others have written their third note; without
  // this call they would write their end notes in frame 3.
  owner->StopAllRoutines();
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("a0@0", "b0@0", "c0@0", "a1@1", "b1@1", "c1@1", "b2@2", "c2@2"));
  EXPECT_EQ(scene.Routines().Count(), 0);
}

TEST_F(RoutineTest, WaitForSecondsCountsGameTimeAndWaitsAtLeastAFrame) {
  auto waits = [this]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.5f);
    Note("half");
    // A wait of zero still gives up the current frame, hence zero@33 and not zero@32.
    co_await engine::WaitForSeconds(0.0f);
    Note("zero");
    co_await engine::WaitForSecondsRealtime(0.25f);
    Note("real");
  };
  owner->StartRoutine(waits());
  Frames(31);
  EXPECT_TRUE(journal.empty());
  Frames(1);  // 32 frames of 1/64 s
  EXPECT_THAT(journal, ElementsAre("half@32"));
  Frames(1);
  app.SetPaused(true);  // game time stops; real time goes on
  // 0.25 s of real time is 16 frames, so the wait begun in frame 33 ends in frame 49 although the
  // game is paused.
  Frames(16);
  EXPECT_THAT(journal, ElementsAre("half@32", "zero@33", "real@49"));
}

TEST_F(RoutineTest, GameTimeWaitsHoldWhilePaused) {
  auto wait = [this]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.25f);
    Note("done");
  };
  owner->StartRoutine(wait());
  app.SetPaused(true);
  // Paused frames still raise the frame count but add no game time: 40 paused frames plus 16
  // running ones give done@56.
  Frames(40);
  app.SetPaused(false);
  Frames(16);
  EXPECT_THAT(journal, ElementsAre("done@56"));
}

TEST_F(RoutineTest, WaitUntilTestsAtOnceThenEveryFrame) {
  bool ready = true;
  auto wait = [&]() -> engine::Routine {
    co_await engine::WaitUntil([&] { return ready; });
    Note("first");
    ready = false;
    co_await engine::WaitUntil([&] { return ready; });
    Note("second");
    // The condition already holds, so this wait passes at once and "third" lands in the same frame
    // as "second".
    co_await engine::WaitWhile([&] { return !ready; });
    Note("third");
  };
  owner->StartRoutine(wait());
  EXPECT_THAT(journal, ElementsAre("first@0"));
  Frames(3);
  ready = true;
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("first@0", "second@4", "third@4"));
}

struct TimeoutCase {
  const char* name;
  bool conditionAtStart;
  int conditionFromFrame;  // -1: never
  float seconds;
  const char* expected;
};

class WaitUntilOrTimeoutTest : public RoutineTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(WaitUntilOrTimeoutTest, EndsOnTheConditionOrTheTimeWhicheverComesFirst) {
  const TimeoutCase& c = GetParam();
  auto wait = [&]() -> engine::Routine {
    const bool met = co_await engine::WaitUntilOrTimeout(
        [&] {
          if (engine::Time::FrameCount() == 0) return c.conditionAtStart;
          // The first half guards the -1 of "never"; without it each later frame number would be
          // at least -1 and the condition would hold in frame 1.
          return c.conditionFromFrame >= 0 && engine::Time::FrameCount() >= c.conditionFromFrame;
        },
        c.seconds);
    Note(met ? "met" : "timeout");
  };
  owner->StartRoutine(wait());
  // Longer than the longest timeout of 1 s, which is 64 frames, so a late or second note would
  // show up.
  Frames(80);
  EXPECT_THAT(journal, ElementsAre(c.expected));
}

// When both fall in frame 33 the condition wins, so the result is "met". Zero seconds ends inside
// the start call, unlike WaitForSeconds, which waits at least a frame. Half a second ends here in
// frame 33, whereas WaitForSeconds above ends in frame 32.
INSTANTIATE_TEST_SUITE_P(Cases, WaitUntilOrTimeoutTest,
                         ::testing::Values(TimeoutCase{"alreadyTrue", true, -1, 1.0f, "met@0"},
                                           TimeoutCase{"zeroSeconds", false, -1, 0.0f, "timeout@0"},
                                           TimeoutCase{"conditionFirst", false, 10, 1.0f, "met@10"},
                                           // started before the first frame, which adds no time
                                           TimeoutCase{"timeoutFirst", false, -1, 0.5f, "timeout@33"},
                                           TimeoutCase{"bothInOneFrame", false, 33, 0.5f, "met@33"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ASubRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  auto outer = [this]() -> engine::Routine {
    Note("outer");
    co_await Steps("inner", 2);
    Note("back");
    // A sub-routine that never waits costs no frame, so its end and "done" share frame 2 with the
    // end of the first one.
    co_await Steps("again", 0);
    Note("done");
  };
  owner->StartRoutine(outer());
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("outer@0", "inner0@0", "inner1@1", "innerend@2", "back@2", "againend@2",
                                   "done@2"));
}

TEST_F(RoutineTest, StoppingTheCallerStopsItsSubRoutine) {
  auto outer = [this]() -> engine::Routine {
    co_await Steps("inner", 5);
    Note("back");
  };
  auto handle = owner->StartRoutine(outer());
  Frames(1);
  // The handle belongs to the caller, which is itself waiting; stopping it must take the inner
  // routine along, or inner2 would appear in frame 2.
  handle.Stop();
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("inner0@0", "inner1@1"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndStopsWhileOthersGoOn) {
  LoggedErrors errors;
  auto inner = []() -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("no such floor");
  };
  auto outer = [&]() -> engine::Routine {
    // The exception thrown inside inner comes out of this co_await, so the caller ends too, and
    // the failure is logged once for the pair and not once per level.
    co_await inner();
    Note("never");
  };
  owner->StartRoutine(outer());
  owner->StartRoutine(Steps("ok", 2));
  Frames(3);
  // ASSERT rather than EXPECT, because the next checks index the first line and must not run on an
  // empty list.
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("'owner'"));
  EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("no such floor"));
  EXPECT_THAT(journal, ElementsAre("ok0@0", "ok1@1", "okend@2"));
}

TEST_F(RoutineTest, WaitForRoutineEndsWithTheOtherRoutine) {
  auto other = owner->StartRoutine(Steps("other", 3));
  auto waiter = [&]() -> engine::Routine {
    co_await engine::WaitForRoutine(other);
    Note("after");
  };
  owner->StartRoutine(waiter());
  // The other routine ends in frame 3 and the waiter goes on within that same frame, not one
  // later.
  Frames(4);
  EXPECT_THAT(journal, ElementsAre("other0@0", "other1@1", "other2@2", "otherend@3", "after@3"));
}

}  // namespace
}  // namespace enginetest
