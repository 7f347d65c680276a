#pragma once

namespace game {

// The game's sound effects as the game core asks for them, one operation per game event.
class SoundController {
public:
    virtual ~SoundController() = default;
    virtual void PlayAddToQueue() = 0;
    virtual void PlayFloorBuilt() = 0;
    virtual void PlayBigUnlock() = 0;
    virtual void PlayEmpty() = 0;
    // The evolve clip when isEvolve, else the upgrade clip.
    virtual void PlayUpgrade(bool isEvolve) = 0;
};

}  // namespace game
