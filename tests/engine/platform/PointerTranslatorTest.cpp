/*
 * Feeds mouse, wheel and touch events to a pointer translator and checks the numbered fingers that
 * come out of Input. NextFrame closes a batch of events, begins an input frame and returns its
 * touches as text, so most checks compare a whole frame with a string such as "0:B 1:S". Input is
 * static and shared, which is why it is reset on both sides of a test. Time is passed in as a
 * number, so the pause that ends a wheel pinch is tested without waiting.
 */
#include "engine/platform/PointerTranslator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "tests/engine/platform/TouchText.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using Button = engine::PointerTranslator::Button;

class PointerTranslatorTest : public testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // Ends a batch of events as the platform does and starts the frame that reads them.
  std::string NextFrame(double now = 0.0) {
    // The order matters: a wheel pinch moves and ends with no further event, so those changes come
    // from this call and must be in Input before BeginFrame makes the frame's touches.
    pointers.EndOfEvents(now);
    Input::BeginFrame();
    return TouchText();
  }
  glm::vec2 Position(int index) { return Input::GetTouch(index).position; }

  engine::PointerTranslator pointers;
};

TEST_F(PointerTranslatorTest, LeftButtonIsFingerZeroThroughItsPhases) {
  pointers.MouseDown(Button::LEFT, {10, 20});
  EXPECT_EQ(NextFrame(), "0:B");
  EXPECT_EQ(NextFrame(), "0:S");
  pointers.MouseMove({15, 20}, false);
  EXPECT_EQ(NextFrame(), "0:M");
  EXPECT_EQ(Position(0), glm::vec2(15, 20));
  EXPECT_EQ(NextFrame(), "0:S");
  pointers.MouseUp(Button::LEFT, {15, 20});
  EXPECT_EQ(NextFrame(), "0:E");
  EXPECT_EQ(NextFrame(), "");
  pointers.MouseDown(Button::LEFT, {1, 1});
  EXPECT_EQ(NextFrame(), "0:B");
}

TEST_F(PointerTranslatorTest, TouchFingersKeepTheirIdsAndReuseTheLowestFreeOne) {
  pointers.TouchDown(9001, {100, 100});
  pointers.TouchDown(42, {200, 200});
  EXPECT_EQ(NextFrame(), "0:B 1:B");
  pointers.TouchMove(42, {210, 200});
  EXPECT_EQ(NextFrame(), "0:S 1:M");
  pointers.TouchUp(9001, {100, 100});
  EXPECT_EQ(NextFrame(), "0:E 1:S");
  EXPECT_EQ(NextFrame(), "1:S");
  pointers.TouchDown(7, {50, 50});
  // Finger 9001 gave up id 0 in the frame after its end, so finger 7 takes it. Touches are listed
  // in order of arrival, not by id, hence 1 before 0.
  EXPECT_EQ(NextFrame(), "1:S 0:B");
  pointers.TouchMove(12345, {0, 0});  // unknown fingers are ignored
  pointers.TouchUp(12345, {0, 0});
  EXPECT_EQ(NextFrame(), "1:S 0:S");
}

TEST_F(PointerTranslatorTest, AQuickTapAndANewPressNeverShareAnId) {
  pointers.MouseDown(Button::LEFT, {5, 5});
  pointers.MouseUp(Button::LEFT, {5, 5});
  pointers.MouseDown(Button::LEFT, {6, 6});
  // Down, up and down arrive in one batch. The first press still shows its Began here and its end
  // waits for the next frame, so id 0 is busy and the second press gets id 1.
  EXPECT_EQ(NextFrame(), "0:B 1:B");
  EXPECT_EQ(NextFrame(), "0:E 1:S");
}

TEST_F(PointerTranslatorTest, WheelPinchesWithTwoFingersFromTheNextFrame) {
  pointers.Wheel(1.0f, {270, 480}, 0.0);
  EXPECT_EQ(NextFrame(0.0), "0:B 1:B");
  float startDistance = std::abs(Position(0).x - Position(1).x);
  // The gesture opens at its starting width, two fingers one radius to either side of the cursor;
  // the wheel step itself shows only in the next frame.
  EXPECT_EQ(startDistance, 2 * engine::PointerTranslator::GESTURE_RADIUS);
  EXPECT_EQ((Position(0) + Position(1)) / 2.0f, glm::vec2(270, 480));
  EXPECT_GT(Position(0).x, Position(1).x);  // the first finger on the right: angle 0

  EXPECT_EQ(NextFrame(0.01), "0:M 1:M");
  EXPECT_GT(std::abs(Position(0).x - Position(1).x), startDistance);  // wheel up spreads
  pointers.Wheel(-3.0f, {270, 480}, 0.02);
  float spread = std::abs(Position(0).x - Position(1).x);
  EXPECT_EQ(NextFrame(0.02), "0:M 1:M");
  EXPECT_LT(std::abs(Position(0).x - Position(1).x), spread);  // wheel down closes

  // The last wheel step was at 0.02, so 0.08 seconds have passed here and the fingers stay down.
  // At 0.4 it is 0.38 seconds, longer than the pause, and they lift.
  EXPECT_EQ(NextFrame(0.1), "0:S 1:S");  // still within the pause
  EXPECT_EQ(NextFrame(0.4), "0:E 1:E");
  EXPECT_EQ(NextFrame(0.5), "");
}

TEST_F(PointerTranslatorTest, RightDragPansAndShiftDragTwists) {
  pointers.MouseDown(Button::RIGHT, {300, 400});
  EXPECT_EQ(NextFrame(), "0:B 1:B");
  pointers.MouseMove({320, 390}, false);
  EXPECT_EQ(NextFrame(), "0:M 1:M");
  EXPECT_EQ((Position(0) + Position(1)) / 2.0f, glm::vec2(320, 390));
  // A plain drag moves both fingers by the same amount, so the line between them stays level.
  EXPECT_EQ(Position(0).y, Position(1).y);

  pointers.MouseMove({340, 390}, true);  // 20 pixels right: a 10 degree turn
  EXPECT_EQ(NextFrame(), "0:M 1:M");
  glm::vec2 middle = (Position(0) + Position(1)) / 2.0f;
  // With shift held the middle stays where the pan left it, at (320, 390), and the cursor's travel
  // only turns the pair.
  EXPECT_NEAR(middle.x, 320, 1e-3);
  EXPECT_NEAR(middle.y, 390, 1e-3);
  glm::vec2 line = Position(0) - Position(1);
  // The line starts at angle 0, so its angle now is the whole turn: 20 pixels at half a degree
  // each make 10.
  EXPECT_NEAR(std::atan2(line.y, line.x) * 180 / M_PI, 10.0, 1e-3);

  pointers.MouseUp(Button::RIGHT, {340, 390});
  EXPECT_EQ(NextFrame(), "0:E 1:E");
}

TEST_F(PointerTranslatorTest, OneDesktopGestureAtATime) {
  pointers.MouseDown(Button::LEFT, {10, 10});
  // Finger 0 is held by the left button, so neither this press nor the wheel step adds fingers.
  // The release of the right button below must leave finger 0 alone as well.
  pointers.MouseDown(Button::RIGHT, {10, 10});
  pointers.Wheel(1.0f, {10, 10}, 0.0);
  EXPECT_EQ(NextFrame(), "0:B");
  pointers.MouseUp(Button::RIGHT, {10, 10});
  EXPECT_EQ(NextFrame(), "0:S");
  pointers.MouseUp(Button::LEFT, {10, 10});
  EXPECT_EQ(NextFrame(), "0:E");
  EXPECT_EQ(NextFrame(), "");

  // A click ends a pinch in progress.
  pointers.Wheel(1.0f, {10, 10}, 0.0);
  EXPECT_EQ(NextFrame(), "0:B 1:B");
  pointers.MouseDown(Button::LEFT, {10, 10});
  // The pinch fingers still occupy ids 0 and 1 in the frame that ends them, so the click begins as
  // finger 2.
  EXPECT_EQ(NextFrame(), "0:E 1:E 2:B");
}

TEST_F(PointerTranslatorTest, CancelAllCancelsEveryFinger) {
  pointers.TouchDown(1, {1, 1});
  pointers.MouseDown(Button::RIGHT, {100, 100});
  // The touch has id 0, and the right drag takes the next two free ids for its pair.
  EXPECT_EQ(NextFrame(), "0:B 1:B 2:B");
  pointers.CancelAll();
  EXPECT_EQ(NextFrame(), "0:C 1:C 2:C");
  EXPECT_EQ(NextFrame(), "");
  pointers.MouseUp(Button::RIGHT, {100, 100});  // the release after the cancel changes nothing
  EXPECT_EQ(NextFrame(), "");
}

}  // namespace
