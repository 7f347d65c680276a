/*
 * Turns mouse, wheel and touch calls into finger downs, moves and ups on Input. The left button,
 * the right-button drag and the wheel's pinch exclude one another, while touches run beside them
 * and draw ids from the same pool. Button, move and touch calls reach Input at once, but wheel
 * notches only add up until EndOfEvents, which steps the pinch and then retires ids, so it has to
 * run after each batch.
 */
#include "engine/platform/PointerTranslator.h"

#include <cmath>

#include "engine/core/Input.h"

namespace engine {
namespace {

constexpr float MIN_PINCH_RADIUS = 20.0f;
constexpr float MAX_PINCH_RADIUS = 400.0f;

// Positive degrees turn counter-clockwise with y up: (100, 0) by 90 becomes (0, 100).
glm::vec2 Rotated(glm::vec2 v, float degrees) {
  float radians = degrees * float(M_PI) / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// With 0 and 2 in use the next id is 1.
int PointerTranslator::TakeId() {
  int id = 0;
  while (usedIds.count(id)) ++id;
  usedIds.insert(id);
  return id;
}

// The id stays in usedIds after the lift; the EndOfEvents of the following batch frees it.
void PointerTranslator::Release(int id, glm::vec2 position, bool canceled) {
  Input::PointerUp(id, position, canceled);
  liftedNow.insert(id);
}

PointerTranslator::Gesture PointerTranslator::StartGesture(glm::vec2 centre) {
  Gesture gesture;
  gesture.centre = centre;
  gesture.pointer = centre;
  gesture.first = TakeId();
  Input::PointerDown(gesture.first, centre + gesture.offset);
  gesture.second = TakeId();
  Input::PointerDown(gesture.second, centre - gesture.offset);
  return gesture;
}

void PointerTranslator::MoveGesture(const Gesture& gesture) {
  Input::PointerMove(gesture.first, gesture.centre + gesture.offset);
  Input::PointerMove(gesture.second, gesture.centre - gesture.offset);
}

// Does nothing when no gesture is running, so callers need not check first.
void PointerTranslator::EndGesture(std::optional<Gesture>& gesture, bool canceled) {
  if (!gesture) return;
  Release(gesture->first, gesture->centre + gesture->offset, canceled);
  Release(gesture->second, gesture->centre - gesture->offset, canceled);
  gesture.reset();
}

void PointerTranslator::MouseDown(Button button, glm::vec2 position) {
  mousePosition = position;
  // One desktop gesture at a time: a new button ends the wheel's pinch and is ignored while
  // the other button is held.
  if (mouseFinger || drag) return;
  EndPinch(false);
  if (button == Button::LEFT) {
    mouseFinger = TakeId();
    Input::PointerDown(*mouseFinger, position);
  } else {
    drag = StartGesture(position);
  }
}

void PointerTranslator::MouseMove(glm::vec2 position, bool twist) {
  glm::vec2 delta = position - mousePosition;
  mousePosition = position;
  if (mouseFinger) Input::PointerMove(*mouseFinger, position);
  if (!drag) return;
  if (twist) {
    // Only horizontal movement turns the pair: 20 pixels to the right give 10 degrees.
    drag->offset = Rotated(drag->offset, delta.x * TWIST_DEGREES_PER_PIXEL);
  } else {
    drag->centre += delta;
  }
  MoveGesture(*drag);
}

void PointerTranslator::MouseUp(Button button, glm::vec2 position) {
  mousePosition = position;
  // A button's release ends only its own gesture, so letting go of a button whose press was
  // ignored changes nothing.
  if (button == Button::LEFT && mouseFinger) {
    Release(*mouseFinger, position, false);
    mouseFinger.reset();
  } else if (button == Button::RIGHT) {
    EndGesture(drag, false);
  }
}

void PointerTranslator::Wheel(float notches, glm::vec2 position, double now) {
  if (notches == 0.0f || mouseFinger || drag) return;
  // Each notch restarts the pause after which StepPinch lifts the fingers.
  lastWheel = now;
  if (!pinch) {
    pinch = StartGesture(position);
    pinchStartedInBatch = true;
  }
  pendingNotches += notches;
}

void PointerTranslator::EndOfEvents(double now) {
  // Comes first so that fingers lifted here join liftedNow and their ids stay reserved through the
  // next batch.
  StepPinch(now);
  for (int id : liftedBefore) usedIds.erase(id);
  liftedBefore = std::move(liftedNow);
  // A moved-from set has no guaranteed content, so it is emptied explicitly.
  liftedNow.clear();
}

void PointerTranslator::StepPinch(double now) {
  if (!pinch) return;
  // The fingers that went down in this batch must show one frame at rest before they spread,
  // or the first frame of the pinch would already hold its movement.
  if (pinchStartedInBatch) {
    // The notches stay pending and are applied after the next batch.
    pinchStartedInBatch = false;
    return;
  }
  if (pendingNotches != 0.0f) {
    // A pinch is never rotated, so its offset lies on the x axis and x is the radius. The notches
    // of a batch make one step: two up take 100 to 124.
    float radius = pinch->offset.x + pendingNotches * PINCH_STEP;
    pendingNotches = 0.0f;
    // From 100, six notches down leave 28; a seventh would give 16 and ends the pinch instead.
    if (radius < MIN_PINCH_RADIUS || radius > MAX_PINCH_RADIUS) {
      EndPinch(false);  // the fingers reached their limit; the next notch starts afresh
      return;
    }
    pinch->offset.x = radius;
    MoveGesture(*pinch);
  } else if (now - lastWheel >= PINCH_RELEASE_SECONDS) {
    EndPinch(false);
  }
}

void PointerTranslator::TouchDown(std::int64_t finger, glm::vec2 position) {
  // A repeated down is dropped; overwriting the entry would lose the first id, which could then
  // never be lifted.
  if (touches.count(finger)) return;
  int id = TakeId();
  touches[finger] = {id, position};
  Input::PointerDown(id, position);
}

void PointerTranslator::TouchMove(std::int64_t finger, glm::vec2 position) {
  auto found = touches.find(finger);
  if (found == touches.end()) return;
  found->second.second = position;
  Input::PointerMove(found->second.first, position);
}

void PointerTranslator::TouchUp(std::int64_t finger, glm::vec2 position) {
  auto found = touches.find(finger);
  if (found == touches.end()) return;
  Release(found->second.first, position, false);
  touches.erase(found);
}

// Ends the fingers at their last known positions, as no event supplies new ones, and drops notches
// not yet applied.
void PointerTranslator::CancelAll() {
  if (mouseFinger) Release(*mouseFinger, mousePosition, true);
  mouseFinger.reset();
  EndGesture(drag, true);
  EndPinch(true);
  pendingNotches = 0.0f;
  for (auto& [finger, touch] : touches) Release(touch.first, touch.second, true);
  touches.clear();
}

}  // namespace engine
