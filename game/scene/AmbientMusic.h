#pragma once

namespace game {

// The background music as the game drives it. The scene-life subsystem provides the component;
// tests use a recording fake.
class AmbientMusic {
public:
    virtual ~AmbientMusic() = default;
    // The player started or stopped holding: the music follows the faster building.
    virtual void HoldOn() = 0;
    virtual void HoldOff() = 0;
    // The four-times speed started or stopped.
    virtual void SpeedOn() = 0;
    virtual void SpeedOff() = 0;
    // The tap challenge takes taps (true) or has stopped (false): only the tap layer plays.
    virtual void SetTap(bool enabled) = 0;
    // A popup or overlay opened and lowers the music; each TurnDown is matched by one TurnUp.
    virtual void TurnDown() = 0;
    virtual void TurnUp() = 0;
    // The music preference: mutes (false) or unmutes (true) the music layers.
    virtual void SetMusic(bool enabled) = 0;
    // Restarts the quiet layer on a location track: 0 Earth, 1 from floor 300, 2 from 600, 3 Moon.
    virtual void TurnLocationMusic(int index) = 0;
};

}  // namespace game
