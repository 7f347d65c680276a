#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include <glm/vec2.hpp>

namespace engine {

// Turns mouse, wheel and touch-screen events into the fingers of Input. Positions are in pixels,
// origin bottom left, y up. Every finger gets the lowest id not in use, so the left mouse button
// alone is finger 0. On a desktop two fingers are made up for the camera gestures of a phone:
// - the wheel puts two fingers down around the pointer and spreads them (wheel up) or closes
//   them (wheel down) one step per notch, a frame later: a pinch; they lift after a short pause;
// - a right-button drag puts two fingers down around the pointer and moves both with it: a pan;
//   with `twist` set (Shift held) they turn about their midpoint instead: a twist.
// The made-up fingers lie side by side, the first one on the right, so the line between them
// points at angle 0 and small turns never cross the ±180 degree seam.
class PointerTranslator {
 public:
  enum class Button { LEFT, RIGHT };

  static constexpr float GESTURE_RADIUS = 100.0f;     // half the distance between made-up fingers
  static constexpr float PINCH_STEP = 12.0f;          // radius change per wheel notch
  static constexpr float TWIST_DEGREES_PER_PIXEL = 0.5f;
  static constexpr double PINCH_RELEASE_SECONDS = 0.3;  // wheel pause that ends a pinch

  void MouseDown(Button button, glm::vec2 position);
  void MouseMove(glm::vec2 position, bool twist);
  void MouseUp(Button button, glm::vec2 position);
  // Wheel notches (positive: away from the user) with the pointer at `position`.
  void Wheel(float notches, glm::vec2 position, double now);
  void TouchDown(std::int64_t finger, glm::vec2 position);
  void TouchMove(std::int64_t finger, glm::vec2 position);
  void TouchUp(std::int64_t finger, glm::vec2 position);
  // Lifts every finger as cancelled (the application lost the screen).
  void CancelAll();
  // Called once after each batch of events, before the frame reads Input: applies the wheel's
  // pinch steps, lifts an idle pinch and frees ids. `now` is a steady clock in seconds.
  void EndOfEvents(double now);

 private:
  // Two made-up fingers, the first at centre + offset, the second at centre - offset.
  struct Gesture {
    int first = 0;
    int second = 0;
    glm::vec2 centre{0.0f};
    glm::vec2 offset{GESTURE_RADIUS, 0.0f};
    glm::vec2 pointer{0.0f};  // last pointer position of a right-button drag
  };

  int TakeId();
  void Release(int id, glm::vec2 position, bool canceled);
  Gesture StartGesture(glm::vec2 centre);
  void MoveGesture(const Gesture& gesture);
  void EndGesture(std::optional<Gesture>& gesture, bool canceled);
  void EndPinch(bool canceled) { EndGesture(pinch, canceled); }
  void StepPinch(double now);

  std::set<int> usedIds;
  // Ids of fingers lifted in this batch and the last one: kept from reuse until Input has
  // reported their end, so a new finger never shares an id with one still ending.
  std::set<int> liftedNow;
  std::set<int> liftedBefore;
  std::optional<int> mouseFinger;
  glm::vec2 mousePosition{0.0f};
  std::map<std::int64_t, std::pair<int, glm::vec2>> touches;  // screen finger -> id, position
  std::optional<Gesture> drag;
  std::optional<Gesture> pinch;
  float pendingNotches = 0.0f;
  bool pinchStartedInBatch = false;
  double lastWheel = 0.0;
};

}  // namespace engine
