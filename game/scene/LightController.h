#pragma once

namespace game {

// The lighting moods as the game drives them. LightMoods is the scene's component; tests use a
// recording fake.
class LightController {
public:
    virtual ~LightController() = default;
    // The player started or stopped holding: the light changes to or from its hold mood.
    virtual void HoldOn() = 0;
    virtual void HoldOff() = 0;
    // The four-times speed started or stopped.
    virtual void SpeedOn() = 0;
    virtual void SpeedOff() = 0;
    // A bonus scene's dialog opened or closed.
    virtual void DialogOn() = 0;
    virtual void DialogOff() = 0;
    // Restarts the flash of a finished floor.
    virtual void LightOn() = 0;
    // Plays the light and ambient change of an evolve once.
    virtual void EvolveLight() = 0;
    // The tap challenge begins: the ambient colour goes back to its default and the light flashes.
    virtual void StartTapChallenge() = 0;
};

}  // namespace game
