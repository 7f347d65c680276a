#pragma once

#include "engine/core/Input.h"

namespace engine {

// The game's key for an SDL key code (SDL_Keycode), NONE for keys the game does not use.
// Keypad digits count as the number keys; Android's back button is BACK.
KeyCode KeyFromSdl(int sdlKeycode);

}  // namespace engine
