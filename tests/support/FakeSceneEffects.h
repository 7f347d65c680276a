#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/scene/AmbientMusic.h"
#include "game/scene/LightController.h"
#include "game/scene/SoundController.h"

namespace game {

// Records landing sounds and door clips, and counts the refusal and reward sounds.
class FakeSound : public SoundController {
public:
    struct Landing {
        std::string sound;
        std::optional<float> pitch;
        glm::vec3 position;
    };
    std::vector<Landing> landings;
    std::vector<DoorSound> doors;
    int inactiveButton = 0;  // refusals played
    int collectReward = 0;
    int bigUnlock = 0;
    std::optional<bool> soundsEnabled;  // the last switch of the sounds, if any
    int addToQueue = 0;  // the click of a queue or a menu's tile
    int openMenu = 0;
    int closeMenu = 0;

    void PlayClipForMaterial(const std::string& sound, std::optional<float> pitch, const glm::vec3& position) override {
        landings.push_back({sound, pitch, position});
    }
    void Play(DoorSound sound) override { doors.push_back(sound); }
    void Play(const std::string&) override {}
    void PlayAddToQueue() override { ++addToQueue; }
    void PlaySettings() override {}
    void PlayFloorBuilt() override {}
    void PlayOpenMenu() override { ++openMenu; }
    void PlayCloseMenu() override { ++closeMenu; }
    void PlayUpgrade(bool) override {}
    void PlayBigUnlock() override { ++bigUnlock; }
    void PlayInactiveButton() override { ++inactiveButton; }
    void PlayChestShaking() override {}
    void PlayGoldenChestOpen() override {}
    void PlayGoldenChestReveal() override {}
    void PlayTv() override {}
    void PlayEmpty() override {}
    void PlayDroneTap() override {}
    void PlayPhotoShoot() override {}
    void PlayCollectReward() override { ++collectReward; }
    void PlayChestOpen() override {}
    void PlayNpcClicked() override {}
    void PlayTapChallengeStart() override {}
    void PlayTapChallengeWin() override {}
    void PlayTapChallengeFail() override {}
    void PlayDialog() override {}
    void StopDialog() override {}
    void SetSoundsEnabled(bool enabled) override { soundsEnabled = enabled; }
};

// Records the hold switches of the music as "on" and "off" and its tap layer as "tap on" and
// "tap off", and counts the steps it is lowered; the other calls are dropped.
class FakeAmbientMusic : public AmbientMusic {
public:
    std::vector<std::string> calls;
    void HoldOn() override { calls.push_back("on"); }
    void HoldOff() override { calls.push_back("off"); }
    void SpeedOn() override {}
    void SpeedOff() override {}
    void SetTap(bool enabled) override { calls.push_back(enabled ? "tap on" : "tap off"); }
    void TurnDown() override { ++lowered; }
    void TurnUp() override { --lowered; }
    void SetMusic(bool enabled) override { musicEnabled = enabled; }
    void TurnLocationMusic(int index) override { tracks.push_back(index); }
    std::vector<int> tracks;  // location tracks started, in order
    int lowered = 0;          // TurnDown calls not yet matched by a TurnUp
    std::optional<bool> musicEnabled;  // the last switch of the music, if any
};

// Records the hold switches of the light as "on" and "off" and a challenge's start as "tap"; the
// other calls are dropped.
class FakeLight : public LightController {
public:
    std::vector<std::string> calls;
    void HoldOn() override { calls.push_back("on"); }
    void HoldOff() override { calls.push_back("off"); }
    void SpeedOn() override {}
    void SpeedOff() override {}
    void DialogOn() override {}
    void DialogOff() override {}
    void LightOn() override {}
    void EvolveLight() override {}
    void StartTapChallenge() override { calls.push_back("tap"); }
};

}  // namespace game
