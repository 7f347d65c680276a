#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/scene/AmbientMusic.h"

namespace engine {
class AudioDevice;
class AudioGroup;
class AudioMixer;
}  // namespace engine

namespace game {

// The background music as layers on three looping sources, cross-faded by the state of the game:
// the quiet layer plays the location's track (pitched up while the player holds or the four-times
// speed runs), the rush layer replaces it while the player holds during the four-times speed, and
// the tap layer alone plays during the tap challenge. Open popups lower the whole mix through the
// mixer's "Volume" parameter; the count of TurnDown calls not yet matched by a TurnUp decides.
// Registers itself as Controller::ambient when created.
class LocationMusic : public engine::Component, public AmbientMusic {
public:
    static constexpr const char* VOLUME_PARAMETER = "Volume";
    static constexpr float LOWERED_VOLUME = 0.85f;  // -12 dB
    static constexpr float DECIBELS_PER_UNIT = 80.0f;

    // Plays on `device`, or on AudioDevice::Current() when none is given.
    explicit LocationMusic(engine::AudioDevice* device = nullptr);
    ~LocationMusic() override;

    // Scene settings, read when the scene starts.
    std::vector<std::shared_ptr<engine::AudioClip>> locationsMusic;  // 0 Earth, 1 from 300, 2 from 600, 3 Moon
    std::shared_ptr<engine::AudioClip> rushMusic;
    std::shared_ptr<engine::AudioClip> tapMusic;
    float quietVolume = 1.0f;  // the quiet layer's volume at start, then its target
    float maxPitch = 0.5f;     // the quiet layer plays at 1 + maxPitch while building fast

    // Fills every clip not set from the generated music: "Music/earth", "Music/earth_high",
    // "Music/earth_top", "Music/moon", "Music/rush", "Music/tap".
    void LoadDefaultClips();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HoldOn() override;
    void HoldOff() override;
    void SpeedOn() override;
    void SpeedOff() override;
    void SetTap(bool enabled) override;
    void TurnDown() override;
    void TurnUp() override;
    void SetMusic(bool enabled) override;
    void TurnLocationMusic(int index) override;

    // The mixer group the layers and the material sounds play through.
    engine::AudioGroup* Group() const { return group; }
    engine::AudioSource& Quiet() const { return *quiet; }
    engine::AudioSource& Rush() const { return *rush; }
    engine::AudioSource& Tap() const { return *tap; }
    float CommonVolume() const { return commonVolume; }
    float TargetVolume() const { return targetVolume; }
    int BackgroundsCount() const { return backgroundsCount; }
    float PitchLevel() const { return pitchLevel; }

private:
    void UpdateMusic();

    engine::AudioDevice* device;
    engine::AudioMixer* mixer = nullptr;
    engine::AudioGroup* group = nullptr;
    std::unique_ptr<engine::AudioSource> quiet, rush, tap;
    bool isHold = false, isSpeed = false, isTap = false;
    float rushVolume = 0.0f, tapVolume = 0.0f;
    float pitchLevel = 1.0f;
    float commonVolume = 1.0f;
    float targetVolume = 1.0f;
    int backgroundsCount = 0;
};

}  // namespace game
