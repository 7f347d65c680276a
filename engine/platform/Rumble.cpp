/*
 * Plays rumble on the first SDL device found that supports it, trying haptic devices before game
 * controllers. The device is opened on demand and kept between calls, with at most one of the two
 * handles set. A failed play closes it, so the next call searches again.
 */
#include "engine/platform/Rumble.h"

#include <algorithm>

#include <SDL.h>

namespace engine {

Rumble::Rumble() {
    // SDL counts subsystem starts, so the destructor's quit must match a start that succeeded.
    initialised = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0;
}

Rumble::~Rumble() {
    // The handles have to be closed before their subsystems shut down.
    Close();
    if (initialised) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
}

bool Rumble::Open() {
    if (!initialised) return false;
    if (haptic || controller) return true;
    for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
        haptic = SDL_HapticOpen(i);
        // A device that opens but cannot rumble is closed again, and the search moves to the next
        // index.
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
    }
    for (int i = 0; i < SDL_NumJoysticks() && !haptic && !controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller = SDL_GameControllerOpen(i);
        if (controller && !SDL_GameControllerHasRumble(controller)) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
        }
    }
    return haptic || controller;
}

void Rumble::Close() {
    if (haptic) SDL_HapticClose(haptic);
    if (controller) SDL_GameControllerClose(controller);
    haptic = nullptr;
    controller = nullptr;
}

// Asking opens the device and leaves it open for Play.
bool Rumble::HasDevice() { return Open(); }

bool Rumble::Play(float strength, uint32_t milliseconds) {
    if (!Open()) return false;
    // Keeps the 16-bit casts below in range: 0.5 reaches a controller as 32767.
    const float clamped = std::clamp(strength, 0.0f, 1.0f);
    bool played = false;
    if (haptic) played = SDL_HapticRumblePlay(haptic, clamped, milliseconds) == 0;
    else played = SDL_GameControllerRumble(controller, static_cast<Uint16>(clamped * 0xFFFF),
                                           static_cast<Uint16>(clamped * 0xFFFF), milliseconds) == 0;
    // A device unplugged mid-run: look again next time.
    if (!played) Close();
    return played;
}

} // namespace engine
