#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Random;
}  // namespace engine

namespace game {

// The door clips.
enum class DoorSound { OPEN = 0, CLOSE = 1 };

// The sound effects, one operation per game event. The scene-life subsystem provides the
// component; tests use a recording fake.
class SoundController {
public:
    virtual ~SoundController() = default;

    // The generator of every sound choice: variants, random pitches, the spacing of door sounds. It
    // is kept apart from the game's shared generator, so a seed plays the same game whichever sounds
    // load and play.
    static engine::Random& SoundRandom();
    // A block of material `sound` landed at `position`; without a pitch the controller picks one.
    virtual void PlayClipForMaterial(const std::string& sound, std::optional<float> pitch,
                                     const glm::vec3& position) = 0;
    // A door starts to open or close.
    virtual void Play(DoorSound sound) = 0;
    // Plays the first variant of a listed sound at a random pitch; throws for a name not listed.
    virtual void Play(const std::string& name) = 0;

    // One clip per game event, at pitch 1 and full volume.
    virtual void PlayAddToQueue() = 0;
    virtual void PlaySettings() = 0;
    virtual void PlayFloorBuilt() = 0;
    virtual void PlayOpenMenu() = 0;
    virtual void PlayCloseMenu() = 0;
    virtual void PlayUpgrade(bool isEvolve) = 0;
    virtual void PlayBigUnlock() = 0;
    virtual void PlayInactiveButton() = 0;
    virtual void PlayChestShaking() = 0;
    virtual void PlayGoldenChestOpen() = 0;
    virtual void PlayGoldenChestReveal() = 0;
    virtual void PlayTv() = 0;
    virtual void PlayEmpty() = 0;
    virtual void PlayDroneTap() = 0;
    virtual void PlayPhotoShoot() = 0;
    virtual void PlayCollectReward() = 0;
    virtual void PlayChestOpen() = 0;
    virtual void PlayNpcClicked() = 0;
    virtual void PlayTapChallengeStart() = 0;
    virtual void PlayTapChallengeWin() = 0;
    virtual void PlayTapChallengeFail() = 0;

    // Starts the looping dialog sound; StopDialog ends it.
    virtual void PlayDialog() = 0;
    virtual void StopDialog() = 0;

    // The sound preference: mutes (false) or unmutes (true) every sound effect at once.
    virtual void SetSoundsEnabled(bool enabled) = 0;
};

}  // namespace game
