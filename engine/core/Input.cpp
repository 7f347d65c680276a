/*
 * Collects raw pointer and key events as they arrive and turns them into a stable picture of one
 * frame. Event calls change only the tracked fingers, the queued touches and the raw key flags;
 * BeginFrame then derives the touches and key edges that the queries read. An event therefore
 * stays invisible to queries until the next BeginFrame. Everything lives in one static state
 * without a lock, so callers must keep events, frames and queries from overlapping.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A finger as the raw events left it, between two frames.
struct Finger {
  int id = 0;
  glm::vec2 position{0.0f};
  glm::vec2 lastFramePosition{0.0f};
  bool reported = false;  // has shown up in a frame (its BEGAN is out)
  bool up = false;        // lifted (or cancelled), still to be reported as ended
  bool canceled = false;
};

struct InputState {
  std::vector<Finger> fingers;  // in the order they went down
  std::vector<Touch> queued;
  std::vector<Touch> touches;
  std::array<bool, static_cast<size_t>(KeyCode::COUNT)> keyHeld{};
  std::array<bool, static_cast<size_t>(KeyCode::COUNT)> keyEventDown{};
  std::array<bool, static_cast<size_t>(KeyCode::COUNT)> keyEventUp{};
  std::array<bool, static_cast<size_t>(KeyCode::COUNT)> keyDown{};
  std::array<bool, static_cast<size_t>(KeyCode::COUNT)> keyUp{};
  glm::vec2 mousePosition{0.0f};
};

InputState& State() {
  static InputState state;
  return state;
}

// An out-of-range key lands on slot 0, the slot of NONE, so the key arrays are never indexed past
// their end.
size_t KeyIndex(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  return index < static_cast<size_t>(KeyCode::COUNT) ? index : 0;
}

// Skips lifted fingers, so an id reused before its lift was reported gets a new entry instead of
// reviving the old one.
Finger* FindFinger(int id) {
  for (Finger& finger : State().fingers) {
    if (finger.id == id && !finger.up) return &finger;
  }
  return nullptr;
}

// The touch a tracked finger shows in the frame being built. A finger that went down and up between
// two frames shows BEGAN now and ENDED in the next frame, so a quick tap is never lost.
Touch MakeTouch(const Finger& finger) {
  Touch touch;
  touch.fingerId = finger.id;
  touch.position = finger.position;
  if (!finger.reported) return touch;  // BEGAN
  // A finger last shown at (10, 10) and now at (13, 10) gets delta (3, 0) and reads MOVED.
  touch.deltaPosition = finger.position - finger.lastFramePosition;
  if (finger.up) {
    touch.phase = finger.canceled ? TouchPhase::CANCELED : TouchPhase::ENDED;
  } else {
    touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::STATIONARY : TouchPhase::MOVED;
  }
  return touch;
}

bool AnyPhase(bool (*test)(TouchPhase)) {
  for (const Touch& touch : State().touches) {
    if (test(touch.phase)) return true;
  }
  return false;
}

}  // namespace

// The view points into the frame's own vector, so it goes stale at the next BeginFrame or Reset.
std::span<const Touch> Input::Touches() { return State().touches; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

const Touch& Input::GetTouch(int index) {
  const auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index) + " (this frame has " +
                            std::to_string(touches.size()) + ")");
  }
  return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && AnyPhase([](TouchPhase p) { return p == TouchPhase::BEGAN; });
}

bool Input::GetMouseButton(int button) {
  return button == 0 && AnyPhase([](TouchPhase p) { return p != TouchPhase::ENDED && p != TouchPhase::CANCELED; });
}

bool Input::GetMouseButtonUp(int button) {
  return button == 0 && AnyPhase([](TouchPhase p) { return p == TouchPhase::ENDED || p == TouchPhase::CANCELED; });
}

glm::vec2 Input::MousePosition() { return State().mousePosition; }

// A key pressed and released between two frames is no longer in keyHeld; adding keyDown makes it
// read as held for that one frame.
bool Input::GetKey(KeyCode key) { return State().keyHeld[KeyIndex(key)] || State().keyDown[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State().keyDown[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().keyUp[KeyIndex(key)]; }

void Input::PointerDown(int fingerId, glm::vec2 position) {
  if (Finger* existing = FindFinger(fingerId)) {
    // A second down without an up (lost event): treat it as a move of the same finger.
    existing->position = position;
    return;
  }
  Finger finger;
  finger.id = fingerId;
  finger.position = position;
  finger.lastFramePosition = position;
  State().fingers.push_back(finger);
}

void Input::PointerMove(int fingerId, glm::vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void Input::PointerUp(int fingerId, glm::vec2 position, bool canceled) {
  if (Finger* finger = FindFinger(fingerId)) {
    finger->position = position;
    // The entry stays listed until BeginFrame has shown its end; erasing it here would lose the
    // ENDED or CANCELED touch.
    finger->up = true;
    finger->canceled = canceled;
  }
}

void Input::KeyDown(KeyCode key) { State().keyEventDown[KeyIndex(key)] = true; }
void Input::KeyUp(KeyCode key) { State().keyEventUp[KeyIndex(key)] = true; }
void Input::QueueTouch(const Touch& touch) { State().queued.push_back(touch); }

void Input::BeginFrame() {
  InputState& state = State();
  state.touches.clear();
  for (const Finger& finger : state.fingers) state.touches.push_back(MakeTouch(finger));
  // Has to run after the touches are built and before reported is set. A tap that went down and up
  // before frame 1 is still unreported here, so it survives with BEGAN shown, then shows ENDED in
  // frame 2 and is erased.
  std::erase_if(state.fingers, [](const Finger& finger) { return finger.reported && finger.up; });
  for (Finger& finger : state.fingers) {
    finger.reported = true;
    finger.lastFramePosition = finger.position;
  }
  state.touches.insert(state.touches.end(), state.queued.begin(), state.queued.end());
  state.queued.clear();
  if (!state.touches.empty()) state.mousePosition = state.touches.front().position;

  for (size_t i = 0; i < state.keyHeld.size(); ++i) {
    // A repeated down event for a key already held makes no new edge.
    state.keyDown[i] = state.keyEventDown[i] && !state.keyHeld[i];
    // A release counts only if the key was held or went down since the last frame, so a stray up
    // event is ignored.
    state.keyUp[i] = state.keyEventUp[i] && (state.keyHeld[i] || state.keyEventDown[i]);
    if (state.keyEventDown[i]) state.keyHeld[i] = true;
    if (state.keyEventUp[i]) state.keyHeld[i] = false;
    state.keyEventDown[i] = state.keyEventUp[i] = false;
  }
}

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
