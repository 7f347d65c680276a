#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/scene/SoundController.h"

namespace engine {
class AudioDevice;
class AudioGroup;
class GameObject;
}  // namespace engine

namespace game {

// The clips of the game events, set in the scene. Any clip left unset is taken from the sound
// list under its default name (DefaultNames); a clip that is missing there too plays nothing.
struct EventClips {
    using Clip = std::shared_ptr<engine::AudioClip>;
    Clip addToBuildQueue, floorBuilt, openMenu, upgrade, evolve, bigUnlock, inactiveButton, dialog,
        closeMenu, chestShaking, goldenChestOpen, tv, empty, droneTap, photoShoot, collectReward,
        chestOpen, npcClicked, tapChallengeStart, goldenChestReveal, tapChallengeWin, tapChallengeFail,
        doorOpen, doorClose;

    struct Default {
        Clip EventClips::*field;
        std::string_view soundName;
    };
    // Each clip field with the sound of the list it falls back to.
    static const std::vector<Default>& DefaultNames();
};

// Plays every sound effect of the game on pooled sources that grow on demand up to a bound: the material sound
// of each landing block (several recorded variants per material, picked at random) and one clip per
// game event. Material sounds go through the mixer's "Master" group, the group the music plays
// through, so lowering the music lowers them too; event sounds go straight to the output.
// Registers itself as Controller::sound when created and reads the list "Sounds/sounds" at once.
class SoundEffects : public engine::Component, public SoundController {
public:
    static constexpr const char* SOUND_LIST = "Sounds/sounds";
    static constexpr float RANDOM_PITCH_MIN = 0.5f;  // 1 - 0.5
    static constexpr float RANDOM_PITCH_MAX = 1.2f;  // 1 + 0.2
    static constexpr float CHEST_SHAKING_VOLUME = 0.5f;
    // The most sources the pool grows to. Audio devices hold a limited number of sources (OpenAL's
    // default is 256 for everything the game plays), and past a few dozen landings at once another
    // one is not heard anyway: with every pooled source playing, a new sound is skipped.
    static constexpr std::size_t MAX_POOLED_SOURCES = 32;

    // Plays on `device`, or on AudioDevice::Current() when none is given.
    explicit SoundEffects(engine::AudioDevice* device = nullptr);
    ~SoundEffects() override;

    EventClips clips;                       // scene-set; unset ones come from the sound list
    engine::AudioSource* drone = nullptr;   // the drone's own looping source, muted with the rest

    // The sound name of a clip name: every digit and '-' removed ("wood-3" -> "wood").
    static std::string SoundName(std::string_view clipName);

    void Awake() override;
    void OnDestroy() override;

    void PlayClipForMaterial(const std::string& sound, std::optional<float> pitch,
                             const glm::vec3& position) override;
    void Play(const std::string& name) override;
    void Play(DoorSound sound) override;

    void PlayAddToQueue() override;
    void PlaySettings() override;
    void PlayFloorBuilt() override;
    void PlayOpenMenu() override;
    void PlayCloseMenu() override;
    void PlayUpgrade(bool isEvolve) override;
    void PlayBigUnlock() override;
    void PlayInactiveButton() override;
    void PlayChestShaking() override;
    void PlayGoldenChestOpen() override;
    void PlayGoldenChestReveal() override;
    void PlayTv() override;
    void PlayEmpty() override;
    void PlayDroneTap() override;
    void PlayPhotoShoot() override;
    void PlayCollectReward() override;
    void PlayChestOpen() override;
    void PlayNpcClicked() override;
    void PlayTapChallengeStart() override;
    void PlayTapChallengeWin() override;
    void PlayTapChallengeFail() override;

    void PlayDialog() override;
    void StopDialog() override;

    void SetSoundsEnabled(bool enabled) override;
    bool Muted() const { return muted; }

    // The variants of each listed sound, in list order.
    const std::map<std::string, std::vector<EventClips::Clip>, std::less<>>& Sounds() const { return sounds; }
    // The pooled sources in creation order; the pool only grows, to at most MAX_POOLED_SOURCES.
    std::vector<engine::AudioSource*> Pool() const;
    // The pooled source of the looping dialog sound, or nullptr.
    engine::AudioSource* DialogPlayer() const { return dialogPlayer; }

private:
    struct Pooled {
        engine::GameObject* object;  // "Audio" under "SoundPool", placed where the sound plays
        std::unique_ptr<engine::AudioSource> source;
    };

    void LoadSoundList();
    void FillUnsetClips();
    // Plays a clip once; no pitch means a random one in [RANDOM_PITCH_MIN, RANDOM_PITCH_MAX].
    engine::AudioSource* PlayClip(const EventClips::Clip& clip, std::optional<float> pitch = std::nullopt,
                                  bool throughMusicGroup = false, float volume = 1.0f,
                                  const glm::vec3& position = glm::vec3(0.0f));
    engine::AudioSource* PlayLoopClip(const EventClips::Clip& clip);
    // The first pooled source not playing, or a new one (muted while sounds are off); nullptr when
    // every source plays and the pool cannot grow.
    Pooled* GetAudioSourceFromPool();
    // A new pooled source, or nullptr when the device refuses one.
    Pooled* AddPooledSource();
    engine::AudioGroup* MusicGroup() const;

    engine::AudioDevice* device;
    engine::GameObject* soundPoolContainer = nullptr;
    std::vector<Pooled> soundPool;
    std::size_t poolLimit = MAX_POOLED_SOURCES;  // lowered to the pool's size when the device refuses
    std::map<std::string, std::vector<EventClips::Clip>, std::less<>> sounds;
    engine::AudioSource* dialogPlayer = nullptr;
    bool muted = false;
};

}  // namespace game
