#pragma once

#include <cstdint>

struct _SDL_Haptic;
struct _SDL_GameController;

namespace engine {

// The device's rumble motor through SDL: the first haptic device, or else the first game
// controller that can rumble. Devices are looked for on first use and again after one goes away;
// with none there, Play does nothing.
class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    // Rumbles at `strength` (0 to 1) for `milliseconds`; false when no device took it.
    bool Play(float strength, uint32_t milliseconds);
    // True when a device was found.
    bool HasDevice();

private:
    bool Open();
    void Close();

    bool initialised = false;
    _SDL_Haptic* haptic = nullptr;
    _SDL_GameController* controller = nullptr;
};

} // namespace engine
