/*
 * Plays three looping layers and fades between them as the game's state changes. The state setters
 * only store a flag and let UpdateMusic choose target volumes and pitch; Update then moves the
 * sources toward these each frame. The volume of the whole mix is separate and follows the count
 * of TurnDown calls. Awake creates the sources and finds the mixer, so it must run before Start,
 * Update, SetMusic or TurnLocationMusic, which use them unchecked.
 */
#include "game/scene/LocationMusic.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"

namespace game {

LocationMusic::LocationMusic(engine::AudioDevice* device) : device(device) {}

LocationMusic::~LocationMusic() {
    // The same guarded clearing as in OnDestroy, for an object destroyed without that call; a
    // newer registered instance is left alone.
    if (Controller::ambient == this) Controller::ambient = nullptr;
}

void LocationMusic::LoadDefaultClips() {
    // Looks the device up itself, so the clips can be loaded before Awake.
    if (!device) device = engine::AudioDevice::Current();
    if (!device) throw std::logic_error("LocationMusic: no audio device to load the music on");
    static constexpr const char* LOCATION_TRACKS[] = {"Music/earth", "Music/earth_high", "Music/earth_top",
                                                      "Music/moon"};
    // Fills the list only when it is wholly empty; a list with even one track is kept. The order
    // matters, since TurnLocationMusic picks by index.
    if (locationsMusic.empty())
        for (const char* path : LOCATION_TRACKS)
            locationsMusic.push_back(device->LoadClipResourceOrSkip(path));
    if (!rushMusic) rushMusic = device->LoadClipResourceOrSkip("Music/rush");
    if (!tapMusic) tapMusic = device->LoadClipResourceOrSkip("Music/tap");
}

void LocationMusic::Awake() {
    Controller::ambient = this;
    if (!device) device = engine::AudioDevice::Current();
    if (!device) throw std::logic_error("LocationMusic: no audio device to play on");
    mixer = &device->Mixer();
    group = mixer->FindGroup("Master");
    quiet = device->CreateSource();
    rush = device->CreateSource();
    tap = device->CreateSource();
    for (engine::AudioSource* source : {quiet.get(), rush.get(), tap.get()}) source->SetGroup(group);
}

void LocationMusic::Start() {
    for (engine::AudioSource* source : {quiet.get(), rush.get(), tap.get()}) source->SetLoop(true);
    quiet->SetVolume(quietVolume);
    // Without location tracks the quiet layer starts with no clip.
    quiet->SetClip(locationsMusic.empty() ? nullptr : locationsMusic[0]);
    quiet->Play();
    rush->SetVolume(0.0f);
    rush->SetClip(rushMusic);
    tap->SetVolume(0.0f);
    tap->SetClip(tapMusic);
}

void LocationMusic::OnDestroy() {
    if (Controller::ambient == this) Controller::ambient = nullptr;
}

void LocationMusic::Update() {
    if (commonVolume != targetVolume) {
        commonVolume = Extensions::Lerp(commonVolume, targetVolume);
        // Maps 1 to 0 dB and the lowered 0.85 to (0.85 - 1) * 80 = -12 dB. The mixer is written
        // only while the volume is still moving.
        mixer->SetFloat(VOLUME_PARAMETER, (commonVolume - 1.0f) * DECIBELS_PER_UNIT);
    }
    // The quiet layer pauses so that it picks its track up where it was; rush and tap start over.
    Extensions::VolumeLerp(*quiet, quietVolume, true);
    Extensions::VolumeLerp(*rush, rushVolume);
    Extensions::VolumeLerp(*tap, tapVolume);
    Extensions::PitchLerp(*quiet, pitchLevel);
}

// Gives exactly one layer a target of 1 and the others 0. This overwrites quietVolume, so a
// scene-set value such as 0.6 holds only until the first state change.
void LocationMusic::UpdateMusic() {
    if (isTap) {
        tapVolume = 1.0f;
        rushVolume = 0.0f;
        quietVolume = 0.0f;
        // Returns before the pitch is chosen, so the silent quiet layer keeps its last pitch
        // target during the tap challenge.
        return;
    }
    tapVolume = 0.0f;
    const bool rushing = isSpeed && isHold;
    rushVolume = rushing ? 1.0f : 0.0f;
    quietVolume = rushing ? 0.0f : 1.0f;
    // Either flag alone raises the pitch, to 1.5 with the default maxPitch.
    pitchLevel = isSpeed || isHold ? 1.0f + maxPitch : 1.0f;
}

void LocationMusic::HoldOn() {
    isHold = true;
    UpdateMusic();
}

void LocationMusic::HoldOff() {
    isHold = false;
    UpdateMusic();
}

void LocationMusic::SpeedOn() {
    isSpeed = true;
    UpdateMusic();
}

void LocationMusic::SpeedOff() {
    isSpeed = false;
    UpdateMusic();
}

void LocationMusic::SetTap(bool enabled) {
    isTap = enabled;
    UpdateMusic();
}

// Calls nest: after two TurnDowns the first TurnUp leaves the count at 1 and the music low, and
// the second restores it.
void LocationMusic::TurnDown() {
    ++backgroundsCount;
    targetVolume = LOWERED_VOLUME;
}

// An unmatched TurnUp leaves the count at 0 rather than letting it go negative, so a later
// TurnDown still lowers the music.
void LocationMusic::TurnUp() {
    --backgroundsCount;
    if (backgroundsCount > 0) return;
    backgroundsCount = 0;
    targetVolume = 1.0f;
}

// Mutes the sources without touching the volume targets, which keep following the game meanwhile.
void LocationMusic::SetMusic(bool enabled) {
    for (engine::AudioSource* source : {quiet.get(), rush.get(), tap.get()}) source->SetMute(!enabled);
}

void LocationMusic::TurnLocationMusic(int index) {
    // The vector's [] does no range check. With the four default tracks, 0 to 3 pass.
    if (index < 0 || index >= static_cast<int>(locationsMusic.size()))
        throw std::out_of_range("LocationMusic: no location track " + std::to_string(index) + " (there are " +
                                std::to_string(locationsMusic.size()) + ")");
    quiet->SetClip(locationsMusic[index]);
    quiet->Play();
}

}  // namespace game
