#pragma once

#include <string>

#include "engine/core/Input.h"

// The current frame's touches as "id:phase" words, e.g. "0:B 1:S" (Began, Moved, Stationary,
// Ended, Canceled), so a test can compare a whole frame at once.
inline std::string TouchText() {
  static const char* letters = "BMSEC";
  std::string text;
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (!text.empty()) text += ' ';
    text += std::to_string(touch.fingerId) + ':' + letters[static_cast<int>(touch.phase)];
  }
  return text;
}
