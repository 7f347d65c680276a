/*
 * Steps tweens and sequences frame by frame and compares the values they write with ones worked
 * out by hand. The arithmetic rests on 64 frames to the second, so Frames(16) is a quarter of a
 * second and most durations end exactly on a frame. A tween starts by being created, without its
 * handle being kept, and ends by completing, by being killed, by failing or with its target.
 * Sequences take over tweens that have not yet run and play them on their own timeline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenSequence.h"
#include "tests/engine/core/SceneFixture.h"

namespace enginetest {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenSequence;

class TweenTest : public SceneFixture {
 protected:
  // A tween of x from 0 to 1 over one second.
  Tween Linear(float end = 1.0f, float duration = 1.0f) {
    return Tween::To(&x, end, duration).SetEase(Ease::LINEAR);
  }
  float x = 0.0f;
  float y = 0.0f;
};

TEST_F(TweenTest, AValueFollowsItsEaseAndTheDefaultIsOutQuad) {
  Tween::To(&x, 1.0f, 1.0f);
  Tween::To(&y, 2.0f, 1.0f).SetEase(Ease::OUT_BACK);
  Frames(32);
  // Half way, the default ease gives 1 - 0.5 * 0.5 = 0.75. OUT_BACK has already overshot its end
  // value by then and comes back to it by the last frame.
  EXPECT_FLOAT_EQ(x, 0.75f);
  EXPECT_NEAR(y, 2.0f * 1.0876975f, 1e-5f);
  Frames(32);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, VectorsAndColoursBlendPartByPart) {
  glm::vec3 position(0.0f);
  engine::Color tint(1, 0, 0, 1);
  Tween::To(&position, glm::vec3(2, 4, -8), 1.0f).SetEase(Ease::LINEAR);
  Tween::To<engine::Color>([&] { return tint; }, [&](const engine::Color& c) { tint = c; },
                           engine::Color(0, 1, 0, 0), 1.0f)
      .SetEase(Ease::LINEAR);
  Frames(16);
  EXPECT_EQ(position, glm::vec3(0.5f, 1.0f, -2.0f));
  EXPECT_EQ(tint, engine::Color(0.75f, 0.25f, 0.0f, 0.75f));
}

TEST_F(TweenTest, CallbacksAndProgressReportTheRun) {
  int updates = 0;
  int completes = 0;
  int kills = 0;
  Tween tween = Linear().OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Frames(16);
  EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.25f);
  EXPECT_TRUE(tween.IsPlaying());
  Frames(60);
  // The tween lasts 64 of the 76 frames, and the 12 after its end bring no further update.
  // Completing also kills it, so both callbacks have run once.
  EXPECT_EQ(updates, 64);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ADelayWaitsAndTheStartIsReadWhenItEnds) {
  // The delay is 16 frames long. The start value is read at its end as 0.5, so half of the
  // following second leads to 0.75, midway between 0.5 and 1.
  Linear().SetDelay(0.25f);
  Frames(8);
  x = 0.5f;  // moved during the delay: the tween starts from here
  Frames(8);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Frames(32);
  EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenTest, RelativeFromAndStartValuesChooseTheRange) {
  x = 1.0f;
  // Relative makes the 2 an offset from the current value, so the tween ends at 1 + 2 = 3.
  Linear(2.0f).SetRelative();
  Frames(64);
  EXPECT_FLOAT_EQ(x, 3.0f);

  y = 5.0f;
  // From() without a value swaps the ends: y runs from 1 back to the 5 it held, passing 3 half
  // way.
  Tween::To(&y, 1.0f, 1.0f).SetEase(Ease::LINEAR).From();
  EXPECT_FLOAT_EQ(y, 1.0f);  // jumps to the from value at once
  Frames(32);
  EXPECT_FLOAT_EQ(y, 3.0f);

  float z = 0.0f;
  // From with a value sets only the start: z runs from 6 to 10 and stands at 7 after a quarter.
  Tween::To(&z, 10.0f, 1.0f).SetEase(Ease::LINEAR).From(6.0f);
  EXPECT_FLOAT_EQ(z, 6.0f);
  Frames(16);
  EXPECT_FLOAT_EQ(z, 7.0f);
  EXPECT_THROW(Tween::To(&z, 1.0f, 1.0f).From(glm::vec3(1.0f)), std::logic_error);
  // The tween of z is still running and holds the address of a local, so it has to stop before z
  // goes out of scope.
  Tween::KillAll();
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  int frames;
  float expected;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsEndWhereTheirTypeSays) {
  const LoopCase& c = GetParam();
  int steps = 0;
  Linear(1.0f, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
  Frames(c.frames);
  EXPECT_FLOAT_EQ(x, c.expected);
  // A loop takes 32 frames, so the whole number of frames / 32 is the number of loops finished,
  // capped by the loops asked for. An endless tween has -1 there, which would make the minimum
  // meaningless.
  if (c.loops > 0) {
    EXPECT_EQ(steps, std::min(c.loops, c.frames / 32));
  }
}

// In the endless case seven loops are over after 224 frames and the eighth runs backwards; 8 of
// its 32 frames take x from 1 down to 0.75. Incremental loops each start where the last one ended,
// so three of them reach 3.
INSTANTIATE_TEST_SUITE_P(Cases, TweenLoopTest,
                         ::testing::Values(LoopCase{"restartMidway", 2, LoopType::RESTART, 40, 0.25f},
                                           LoopCase{"restartEnd", 2, LoopType::RESTART, 80, 1.0f},
                                           LoopCase{"yoyoBack", 2, LoopType::YOYO, 40, 0.75f},
                                           LoopCase{"yoyoEvenEndsAtStart", 2, LoopType::YOYO, 80, 0.0f},
                                           LoopCase{"yoyoFourEndsAtStart", 4, LoopType::YOYO, 200, 0.0f},
                                           LoopCase{"yoyoOddEndsAtEnd", 3, LoopType::YOYO, 200, 1.0f},
                                           LoopCase{"incremental", 3, LoopType::INCREMENTAL, 200, 3.0f},
                                           LoopCase{"endless", -1, LoopType::YOYO, 32 * 7 + 8, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillLeavesTheValueAndKillWithCompleteJumpsToTheEnd) {
  int completes = 0;
  Tween stopped = Linear().OnComplete([&] { ++completes; });
  Tween finished = Tween::To(&y, 4.0f, 1.0f).OnComplete([&] { ++completes; });
  Frames(16);
  stopped.Kill();
  finished.Kill(true);
  // A handle outlives its tween: killing a finished one again does nothing, and completes stays at
  // 1.
  finished.Kill(true);
  Frames(16);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FLOAT_EQ(y, 4.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(stopped.IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCompleting) {
  engine::GameObject* coin = scene.CreateObject("coin");
  engine::GameObject* other = scene.CreateObject("other");
  int completes = 0;
  int kills = 0;
  Tween move = Tween::MoveLocal(coin->GetTransform(), {0, 10, 0}, 1.0f)
                   .OnComplete([&] { ++completes; })
                   .OnKill([&] { ++kills; });
  auto sequence = TweenSequence::Create();
  // The two joined tweens have different targets. Destroying the coin takes away its part alone,
  // and the sequence still carries the other object's scale to 2.
  sequence.Append(Tween::Scale(coin->GetTransform(), 3.0f, 0.5f))
      .Join(Tween::Scale(other->GetTransform(), 2.0f, 0.5f).SetEase(Ease::LINEAR));
  Frames(16);
  scene.Destroy(coin);
  Frames(64);  // the freed coin is never written again (the sanitizers watch this)
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(other->GetTransform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenTest, AFailingTweenIsLoggedAndDroppedWhileOthersRun) {
  LoggedErrors errors;
  engine::GameObject* label = scene.CreateObject("label");
  // A tween made from a getter and a setter knows no object by itself; SetTarget supplies the one
  // whose name the log line carries. Four frames yield a single line because the tween is dropped
  // at its first failure.
  Tween::To<float>([] { return 0.0f; }, [](const float&) { throw std::runtime_error("no text"); }, 1.0f, 1.0f)
      .SetTarget(label);
  Linear();
  Frames(4);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("'label'"));
  EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("no text"));
  EXPECT_FLOAT_EQ(x, 4.0f / 64.0f);
  EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeStands) {
  Linear().SetUnscaled();
  Tween::To(&y, 1.0f, 1.0f).SetEase(Ease::LINEAR);
  engine::Time::SetAdPlaying(true);
  Frames(32);
  // The flag is shared through Time and not held by this test, so it is cleared before the checks
  // and cannot stop game time for later tests.
  engine::Time::SetAdPlaying(false);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(TweenTest, ASequencePlacesTweensPausesAndCallbacksOnOneTimeline) {
  int calls = 0;
  std::vector<float> seen;
  auto sequence = TweenSequence::Create();
  // One pass runs x up and y with it from 0 to 0.25, pauses to 0.75, runs x down to 1.0, calls
  // back there and rests until 2.0. The callback inserted at 0.5 falls in the pause and adds no
  // length.
  sequence.Append(Linear(1.0f, 0.25f))
      .Join(Tween::To(&y, 1.0f, 0.25f).SetEase(Ease::LINEAR))
      .AppendInterval(0.5f)
      .Append(Linear(-1.0f, 0.25f))
      .AppendCallback([&] { ++calls; })
      .InsertCallback(0.5f, [&] { seen.push_back(x); })
      .AppendInterval(1.0f)
      .SetLoops(-1);
  EXPECT_DOUBLE_EQ(sequence.Duration(false), 2.0);

  Frames(8);  // 0.125 s
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  Frames(48);  // 0.875 s
  EXPECT_FLOAT_EQ(x, 0.0f);
  Frames(80);  // 2.125 s: the second loop starts over from the first tween's start
  EXPECT_FLOAT_EQ(x, 0.5f);
  Frames(128);  // 4.125 s
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(seen, ::testing::ElementsAre(1.0f, 1.0f));  // at 0.5 s and 2.5 s
}

TEST_F(TweenTest, AYoyoSequenceRunsBackToItsStart) {
  auto sequence = TweenSequence::Create();
  // On the way back the order turns round as well: y falls between 1.0 and 1.5 seconds, then x
  // between 1.5 and 2.0.
  sequence.Append(Linear(1.0f, 0.5f)).Append(Tween::To(&y, 1.0f, 0.5f).SetEase(Ease::LINEAR)).SetLoops(2, LoopType::YOYO);
  Frames(64);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  Frames(48);  // 1.75 s: half way back through the first tween
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  Frames(16);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, InsertAndPrependShiftTheTimeline) {
  auto sequence = TweenSequence::Create();
  // Prepending 0.25 seconds pushes what is already placed back by as much, so the insert at 0.5
  // moves to 0.75 and ends at 1.0.
  sequence.Insert(0.5f, Linear(1.0f, 0.25f)).Prepend(Tween::To(&y, 1.0f, 0.25f).SetEase(Ease::LINEAR));
  EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
  Frames(8);
  EXPECT_FLOAT_EQ(y, 0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  Frames(48);  // 0.875 s: the inserted tween, moved to 0.75, is half way
  EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenTest, ATweenBelongsToOneSequence) {
  Tween tween = Linear();
  TweenSequence::Create().Append(tween);
  EXPECT_THROW(TweenSequence::Create().Append(tween), std::logic_error);
  // A tween that has already played a frame by itself can no longer be placed in a sequence.
  Tween ran = Tween::To(&y, 1.0f, 1.0f);
  Frames(1);
  EXPECT_THROW(TweenSequence::Create().Append(ran), std::logic_error);
}

TEST_F(TweenTest, APunchSwingsOutAndEndsExactlyWhereItBegan) {
  engine::GameObject* button = scene.CreateObject("button");
  Tween::PunchScale(button->GetTransform(), glm::vec3(0.2f), 0.5f, 1);
  Frames(16);  // the middle of its one swing
  EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.2f, 1e-5f);
  Frames(16);
  EXPECT_EQ(button->GetTransform().LocalScale(), glm::vec3(1.0f));

  Tween::PunchPosition(button->GetTransform(), {0, 1, 0}, 1.0f, 4, 0.5f);
  float lowest = 0.0f;
  for (int i = 0; i < 64; ++i) {
    Frames(1);
    lowest = std::min(lowest, button->GetTransform().LocalPosition().y);
  }
  EXPECT_NEAR(lowest, -0.375f, 0.01f);  // the back swing: elasticity 0.5 of a swing three quarters big
  EXPECT_EQ(button->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  engine::GameObject* cage = scene.CreateObject("cage");
  cage->GetTransform().SetLocalPosition({1, 2, 3});
  Tween::ShakePosition(cage->GetTransform(), 1.0f, glm::vec3(0.05f), 10, 90.0f, false);
  float widest = 0.0f;
  for (int i = 0; i < 63; ++i) {
    Frames(1);
    const glm::vec3 offset = cage->GetTransform().LocalPosition() - glm::vec3(1, 2, 3);
    widest = std::max({widest, std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
  }
  // The lower bound shows that the cage moved at all; the upper one holds for each axis by itself,
  // not for the length of the offset.
  EXPECT_GT(widest, 0.01f);
  EXPECT_LE(widest, 0.05f + 1e-6f);
  Frames(1);
  EXPECT_EQ(cage->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TweenTest, AKeptTweenRestartsFromItsBeginning) {
  engine::GameObject* button = scene.CreateObject("button");
  Tween punch = Tween::Scale(button->GetTransform(), 1.08f, 0.125f)
                    .SetEase(Ease::IN_OUT_SINE)
                    .SetLoops(2, LoopType::YOYO)
                    .SetAutoKill(false);
  Frames(8);
  EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.08f, 1e-5f);
  Frames(16);
  EXPECT_TRUE(punch.IsComplete());
  EXPECT_TRUE(punch.IsActive());
  EXPECT_EQ(button->GetTransform().LocalScale(), glm::vec3(1.0f));
  punch.Restart();
  Frames(8);
  EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.08f, 1e-5f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTurnAngleByAngle) {
  engine::GameObject* hand = scene.CreateObject("hand");
  hand->GetTransform().SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees through 0, which is where the half-way point lies.
  Tween::RotateLocal(hand->GetTransform(), {0, 0, 10}, 1.0f).SetEase(Ease::LINEAR);
  Frames(32);
  EXPECT_NEAR(hand->GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
  Frames(32);

  engine::GameObject* rotor = scene.CreateObject("rotor");
  // A full turn ends in the rotation it began with, so the short way would not move at all. This
  // mode blends the angles instead and reaches 90 after a quarter.
  Tween::RotateLocal(rotor->GetTransform(), {0, 360, 0}, 1.0f, engine::RotateMode::FAST_BEYOND_360)
      .SetEase(Ease::LINEAR);
  Frames(16);
  EXPECT_NEAR(rotor->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenTest, DelayedCallsAndRoutinesWaitingForATween) {
  Plain* owner = scene.CreateObject("owner")->AddComponent<Plain>();
  int called = 0;
  Tween::DelayedCall(0.25f, [&] { ++called; });
  int64_t resumedAt = -1;
  // The coroutine reaches its captures through this lambda object, so the lambda is kept in a
  // named local that lives until the routine has resumed.
  auto waiter = [&]() -> engine::Routine {
    co_await engine::WaitForCompletion(Linear(1.0f, 0.5f));
    resumedAt = engine::Time::FrameCount();
  };
  owner->StartRoutine(waiter());
  Frames(15);
  EXPECT_EQ(called, 0);
  Frames(1);
  EXPECT_EQ(called, 1);
  Frames(40);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(resumedAt, 33);  // the tween completes in frame 32; routines see it the next frame
}

}  // namespace
}  // namespace enginetest
