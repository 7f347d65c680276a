#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/scene/AmbientMusic.h"
#include "game/scene/LightController.h"
#include "game/scene/SoundController.h"

namespace game {

// Records landing sounds and door clips.
class FakeSound : public SoundController {
public:
    struct Landing {
        std::string sound;
        std::optional<float> pitch;
        glm::vec3 position;
    };
    std::vector<Landing> landings;
    std::vector<DoorSound> doors;

    void PlayClipForMaterial(const std::string& sound, std::optional<float> pitch, const glm::vec3& position) override {
        landings.push_back({sound, pitch, position});
    }
    void Play(DoorSound sound) override { doors.push_back(sound); }
};

// Records the hold switches of the music or the light as "on" and "off".
template <class Base>
class FakeHoldFollower : public Base {
public:
    std::vector<std::string> calls;
    void HoldOn() override { calls.push_back("on"); }
    void HoldOff() override { calls.push_back("off"); }
};

using FakeAmbientMusic = FakeHoldFollower<AmbientMusic>;
using FakeLight = FakeHoldFollower<LightController>;

}  // namespace game
