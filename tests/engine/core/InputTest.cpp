/*
 * Checks how raw pointer and key events become per-frame input state. Events are fed in between
 * frames, then a frame is run, and the test reads what that frame shows. Press and release edges
 * last one frame, while a held finger or key stays visible until its release.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneFixture.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::TouchPhase;

// The scene fixture supplies the app and its frames; this adds a compact view of the touches, as
// pairs of finger and phase in list order.
class InputTest : public SceneFixture {
 protected:
  // Phases of this frame's touches, finger by finger.
  std::vector<std::pair<int, TouchPhase>> Phases() const {
    std::vector<std::pair<int, TouchPhase>> phases;
    for (const engine::Touch& touch : Input::Touches()) phases.emplace_back(touch.fingerId, touch.phase);
    return phases;
  }
  using P = std::pair<int, TouchPhase>;
};

TEST_F(InputTest, RawPointerEventsBecomeTouchPhasesFrameByFrame) {
  Input::PointerDown(0, {10, 20});
  Frames(1);
  EXPECT_THAT(Phases(), ::testing::ElementsAre(P{0, TouchPhase::BEGAN}));
  EXPECT_TRUE(Input::GetMouseButtonDown());

  // With no new event the finger turns from BEGAN to STATIONARY, and the button stays held without
  // a new press edge.
  Frames(1);
  EXPECT_THAT(Phases(), ::testing::ElementsAre(P{0, TouchPhase::STATIONARY}));
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());

  Input::PointerMove(0, {15, 20});
  Input::PointerDown(1, {100, 100});
  Frames(1);
  EXPECT_THAT(Phases(), ::testing::ElementsAre(P{0, TouchPhase::MOVED}, P{1, TouchPhase::BEGAN}));
  // The delta is the movement since the last frame: 15 - 10 = 5 in x.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(15, 20));

  Input::PointerUp(0, {15, 20});
  // The last argument marks the touch as cancelled, so it finishes as CANCELED instead of ENDED.
  Input::PointerUp(1, {100, 100}, true);
  Frames(1);
  EXPECT_THAT(Phases(), ::testing::ElementsAre(P{0, TouchPhase::ENDED}, P{1, TouchPhase::CANCELED}));
  EXPECT_TRUE(Input::GetMouseButtonUp());
  Frames(1);
  // A finished touch is listed for one frame and then gone, so index 0 is out of range.
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
  Input::PointerDown(3, {5, 5});
  Input::PointerUp(3, {6, 5});
  // Down and up arrived together, yet only BEGAN shows; the end is held back a frame so that no
  // tap is missed.
  Frames(1);
  EXPECT_THAT(Phases(), ::testing::ElementsAre(P{3, TouchPhase::BEGAN}));
  Input::PointerDown(3, {50, 50});  // the same finger again before its end was seen
  Frames(1);
  // The same finger id appears twice, the old touch's end ahead of the new touch's start.
  EXPECT_THAT(Phases(), ::testing::ElementsAre(P{3, TouchPhase::ENDED}, P{3, TouchPhase::BEGAN}));
}

TEST_F(InputTest, ScriptedTouchesArriveInTheirFrame) {
  app.ScriptTouch(3, engine::Touch{7, TouchPhase::BEGAN, {1, 2}, {0, 0}});
  app.ScriptTouch(4, engine::Touch{7, TouchPhase::ENDED, {1, 2}, {0, 0}});
  std::vector<std::pair<int64_t, TouchPhase>> seen;
  auto* watcher = scene.CreateObject("watcher")->AddComponent<Recorder>(&journal, "W");
  watcher->onUpdate = [&] {
    for (const engine::Touch& touch : Input::Touches()) seen.emplace_back(engine::Time::FrameCount(), touch.phase);
  };
  // Runs past frame 4 to show that nothing more is reported after the end.
  Frames(5);
  EXPECT_THAT(seen, ::testing::ElementsAre(std::pair<int64_t, TouchPhase>{3, TouchPhase::BEGAN},
                                           std::pair<int64_t, TouchPhase>{4, TouchPhase::ENDED}));
}

TEST_F(InputTest, KeysReportPressAndReleaseEdges) {
  using engine::KeyCode;
  Input::KeyDown(KeyCode::ESCAPE);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::GetKey(KeyCode::ESCAPE));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::GetKey(KeyCode::ESCAPE));
  Input::KeyUp(KeyCode::ESCAPE);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::ESCAPE));
  EXPECT_FALSE(Input::GetKey(KeyCode::ESCAPE));

  // Unlike a touch, a quick key press shows both edges in the same frame.
  Input::KeyDown(KeyCode::SPACE);  // pressed and released between two frames
  Input::KeyUp(KeyCode::SPACE);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::SPACE));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::SPACE));
  Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::SPACE));
}

}  // namespace
}  // namespace enginetest
