#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

// One finger on the screen in the current frame. Positions are in pixels, origin at the bottom left, y up.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::BEGAN;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
};

// Keys the game reacts to; the platform maps its own key codes onto these.
enum class KeyCode {
  NONE, ESCAPE, BACK, RETURN, SPACE, BACKSPACE, TAB, LEFT, RIGHT, UP, DOWN,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  ALPHA0, ALPHA1, ALPHA2, ALPHA3, ALPHA4, ALPHA5, ALPHA6, ALPHA7, ALPHA8, ALPHA9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  COUNT
};

// Touch and key state of the current frame. The platform (or a test script) reports raw pointer and
// key events between frames; BeginFrame turns them into this frame's touches with their phases, so a
// finger that does not move reads STATIONARY and a tap that begins and ends between two frames still
// shows BEGAN in one frame and ENDED in the next. The mouse is finger 0.
class Input {
 public:
  // Touches of the current frame, in the order their fingers first went down.
  static std::span<const Touch> Touches();
  static int TouchCount();
  // The i-th touch of this frame; throws std::out_of_range naming the index when there is none.
  static const Touch& GetTouch(int index);

  // True in the frame in which a touch began (the primary pointer went down).
  static bool GetMouseButtonDown(int button = 0);
  // True while any finger rests on the screen.
  static bool GetMouseButton(int button = 0);
  // True in the frame in which a touch ended or was cancelled.
  static bool GetMouseButtonUp(int button = 0);
  // Position of the first touch of this frame (or of the last one seen), in pixels, y up.
  static glm::vec2 MousePosition();

  // Key held this frame / pressed in this frame / released in this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Raw events, reported by the platform between frames.
  static void PointerDown(int fingerId, glm::vec2 position);
  static void PointerMove(int fingerId, glm::vec2 position);
  static void PointerUp(int fingerId, glm::vec2 position, bool canceled = false);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // A complete touch for the next frame, used as given (scripted input in tests and replays).
  static void QueueTouch(const Touch& touch);

  // Builds the current frame's touches and key edges from the events since the last frame.
  static void BeginFrame();
  // Forgets every finger, key and queued event.
  static void Reset();
};

}  // namespace engine
