#pragma once

namespace game {

// The scene's light moods as the game core triggers them.
class LightController {
public:
    virtual ~LightController() = default;
    // Restarts the flash of a finished floor.
    virtual void LightOn() = 0;
    // Plays the light and ambient change of an evolve once.
    virtual void EvolveLight() = 0;
};

}  // namespace game
