/*
 * Maps SDL key codes to the game's keys: runs of consecutive codes by arithmetic, the rest by a
 * switch.
 */
#include "engine/platform/SdlKeys.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

// Works only while the KeyCode values of each run stay consecutive and in SDL's order: SDLK_c is A
// + 2.
KeyCode Offset(KeyCode first, int offset) {
  return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

}  // namespace

KeyCode KeyFromSdl(int key) {
  if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::ALPHA0, key - SDLK_0);
  // SDL puts keypad 0 after keypad 9, so this run starts at 1 and 0 has its own case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Offset(KeyCode::ALPHA1, key - SDLK_KP_1);
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
  switch (key) {
    case SDLK_KP_0: return KeyCode::ALPHA0;
    case SDLK_ESCAPE: return KeyCode::ESCAPE;
    case SDLK_AC_BACK: return KeyCode::BACK;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::RETURN;
    case SDLK_SPACE: return KeyCode::SPACE;
    case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
    case SDLK_TAB: return KeyCode::TAB;
    case SDLK_LEFT: return KeyCode::LEFT;
    case SDLK_RIGHT: return KeyCode::RIGHT;
    case SDLK_UP: return KeyCode::UP;
    case SDLK_DOWN: return KeyCode::DOWN;
    default: return KeyCode::NONE;
  }
}

}  // namespace engine
