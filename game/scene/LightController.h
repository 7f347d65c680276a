#pragma once

namespace game {

// The lighting moods as the game drives them. The scene-life subsystem provides the component;
// tests use a recording fake.
class LightController {
public:
    virtual ~LightController() = default;
    // The player started or stopped holding: the light changes to or from its hold mood.
    virtual void HoldOn() = 0;
    virtual void HoldOff() = 0;
};

}  // namespace game
