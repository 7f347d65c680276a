/*
 * Loads the listed clips into a map from sound name to variants, then plays them on a small set of
 * reusable audio sources. Awake must run before a sound can play: it finds the device, reads the
 * list and fills the event clips left unset. The play methods hand a clip to PlayClip, which
 * borrows an idle source, sets it up afresh and starts it. The dialog loop takes its source from
 * the same pool and is remembered so that it can be stopped. One mute flag covers the pooled
 * sources, old and new, and the drone.
 */
#include "game/scene/SoundEffects.h"

#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/foundation/Controller.h"

namespace game {

// The names must be written as SoundName leaves them, without digits or '-', or the lookup in
// FillUnsetClips would never match.
const std::vector<EventClips::Default>& EventClips::DefaultNames() {
    static const std::vector<Default> names = {
        {&EventClips::addToBuildQueue, "add_to_queue"},
        {&EventClips::floorBuilt, "floor_built"},
        {&EventClips::openMenu, "open_menu"},
        {&EventClips::upgrade, "upgrade"},
        {&EventClips::evolve, "evolve"},
        {&EventClips::bigUnlock, "big_unlock"},
        {&EventClips::inactiveButton, "inactive_button"},
        {&EventClips::dialog, "dialog"},
        {&EventClips::closeMenu, "close_menu"},
        {&EventClips::chestShaking, "chest_shaking"},
        {&EventClips::goldenChestOpen, "golden_chest_open"},
        {&EventClips::tv, "tv"},
        {&EventClips::empty, "empty"},
        {&EventClips::droneTap, "drone_tap"},
        {&EventClips::photoShoot, "photo_shoot"},
        {&EventClips::collectReward, "collect_reward"},
        {&EventClips::chestOpen, "chest_open"},
        {&EventClips::npcClicked, "npc_clicked"},
        {&EventClips::tapChallengeStart, "tap_challenge_start"},
        {&EventClips::goldenChestReveal, "golden_chest_reveal"},
        {&EventClips::tapChallengeWin, "tap_challenge_win"},
        {&EventClips::tapChallengeFail, "tap_challenge_fail"},
        {&EventClips::doorOpen, "door_open"},
        {&EventClips::doorClose, "door_close"},
    };
    return names;
}

SoundEffects::SoundEffects(engine::AudioDevice* device) : device(device) {}

SoundEffects::~SoundEffects() {
    // Cleared only while it still points here, so another component that registered later stays
    // registered. OnDestroy makes the same check, and whichever runs second has nothing to do.
    if (Controller::sound == this) Controller::sound = nullptr;
}

std::string SoundEffects::SoundName(std::string_view clipName) {
    std::string name;
    // Variants fall under one key: "door_open-1" and "door_open-2" both become "door_open", as
    // underscores stay.
    for (char c : clipName)
        if (!(c >= '0' && c <= '9') && c != '-') name += c;
    return name;
}

void SoundEffects::Awake() {
    Controller::sound = this;
    if (!device) device = engine::AudioDevice::Current();
    if (!device) throw std::logic_error("SoundEffects: no audio device to play on");
    soundPoolContainer = GetScene().CreateObject("SoundPool");
    // The order matters: loading needs the device found above, and filling the clips looks them up
    // in the finished map.
    LoadSoundList();
    FillUnsetClips();
}

void SoundEffects::OnDestroy() {
    if (Controller::sound == this) Controller::sound = nullptr;
}

// One clip name a line; blank lines and the carriage returns of lists written elsewhere are dropped.
void SoundEffects::LoadSoundList() {
    const std::string text = engine::Resources::LoadText(SOUND_LIST);
    std::size_t begin = 0;
    // The bound is inclusive because `begin` can equal the size after a final newline: for "a\n"
    // the second pass reads an empty name at 2, `begin` becomes 3 and the loop ends.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(begin, end - begin);
        while (!name.empty() && (name.back() == '\r' || name.back() == ' ' || name.back() == '\t'))
            name.pop_back();
        // Moved on before the blank-line check, or `continue` would read the same line for ever.
        begin = end + 1;
        if (name.empty()) continue;
        // A listed clip that is missing or damaged is skipped (the device logs it); the rest of the
        // list and the sound's other variants still play.
        EventClips::Clip clip = device->LoadClipResourceOrSkip("Sounds/" + name);
        // An entry is made only with a clip to put in it, so no variant list is empty; front() and
        // the random index rely on that.
        if (clip) sounds[SoundName(name)].push_back(std::move(clip));
    }
}

void SoundEffects::FillUnsetClips() {
    for (const EventClips::Default& entry : EventClips::DefaultNames()) {
        // The field is reached through a pointer to member, so assigning to this reference changes
        // `clips` itself.
        EventClips::Clip& clip = clips.*entry.field;
        auto found = sounds.find(entry.soundName);
        // A clip set in the scene wins over the list, and of several variants the first listed is
        // taken.
        if (!clip && found != sounds.end()) clip = found->second.front();
    }
}

// The pointers stay valid when the pool grows, since each source is held by its own unique_ptr,
// but not beyond the component's life.
std::vector<engine::AudioSource*> SoundEffects::Pool() const {
    std::vector<engine::AudioSource*> pool;
    for (const Pooled& pooled : soundPool) pool.push_back(pooled.source.get());
    return pool;
}

engine::AudioGroup* SoundEffects::MusicGroup() const { return device->Mixer().FindGroup("Master"); }

// The result points into the vector, so it must be used before the pool grows again; what callers
// keep is the AudioSource, whose address does not move.
SoundEffects::Pooled* SoundEffects::GetAudioSourceFromPool() {
    for (Pooled& pooled : soundPool)
        if (!pooled.source->IsPlaying()) return &pooled;
    return soundPool.size() < poolLimit ? AddPooledSource() : nullptr;
}

// A device out of sources (OpenAL says "Out of Memory") must not stop the frame that plays a sound:
// the pool keeps the sources it has, and sounds beyond them are skipped as at the bound.
SoundEffects::Pooled* SoundEffects::AddPooledSource() {
    std::unique_ptr<engine::AudioSource> source;
    try {
        // Asked for before the scene object is made, so a refusal leaves no unused "Audio" object
        // behind.
        source = device->CreateSource();
    } catch (const std::runtime_error& error) {
        // With 20 sources held the limit becomes 20, so the next search finds 20 < 20 false and
        // does not ask the device again.
        poolLimit = soundPool.size();
        engine::Log::Warning("sound: the audio device gives no more sources ({}); sounds beyond the {} "
                             "pooled ones are skipped",
                             error.what(), poolLimit);
        return nullptr;
    }
    source->SetMute(muted);
    soundPool.push_back(Pooled{GetScene().CreateObject("Audio", soundPoolContainer), std::move(source)});
    return &soundPool.back();
}

// Returns nullptr when there is no clip or no free source; a sound skipped this way draws no
// random pitch.
engine::AudioSource* SoundEffects::PlayClip(const EventClips::Clip& clip, std::optional<float> pitch,
                                            bool throughMusicGroup, float volume, const glm::vec3& position) {
    if (!clip) return nullptr;
    Pooled* pooled = GetAudioSourceFromPool();
    if (!pooled) return nullptr;
    pooled->object->GetTransform().SetPosition(position);
    engine::AudioSource& source = *pooled->source;
    // The draw from -0.5 to 0.2 is added to 1, so -0.25 plays at 0.75.
    const float chosenPitch = pitch ? *pitch : 1.0f + SoundRandom().Range(-0.5f, 0.2f);
    // The source may come from another use, even the dialog loop, so pitch, loop, volume and group
    // are all set again.
    source.SetPitch(chosenPitch);
    source.SetClip(clip);
    source.SetLoop(false);
    source.SetVolume(volume);
    source.SetGroup(throughMusicGroup ? MusicGroup() : nullptr);
    source.Play();
    return &source;
}

// Looping: the volume is left as the source's last use set it.
engine::AudioSource* SoundEffects::PlayLoopClip(const EventClips::Clip& clip) {
    if (!clip) return nullptr;
    Pooled* pooled = GetAudioSourceFromPool();
    if (!pooled) return nullptr;
    engine::AudioSource& source = *pooled->source;
    source.SetPitch(1.0f);
    source.SetClip(clip);
    // A looping source keeps playing until it is stopped, so the pool does not hand it out
    // meanwhile.
    source.SetLoop(true);
    source.SetGroup(nullptr);
    source.Play();
    return &source;
}

void SoundEffects::PlayClipForMaterial(const std::string& sound, std::optional<float> pitch,
                                       const glm::vec3& position) {
    auto found = sounds.find(sound);
    // An unlisted material is silent, whereas Play(name) throws for an unlisted name.
    if (found == sounds.end()) return;
    const std::vector<EventClips::Clip>& variants = found->second;
    const int index = SoundRandom().Range(0, static_cast<int>(variants.size()));
    PlayClip(variants[index], pitch, true, 1.0f, position);
}

void SoundEffects::Play(const std::string& name) {
    auto found = sounds.find(name);
    if (found == sounds.end())
        throw std::invalid_argument("SoundEffects: no sound \"" + name + "\" in \"" + SOUND_LIST + "\"");
    PlayClip(found->second.front(), std::nullopt, true);
}

void SoundEffects::Play(DoorSound sound) {
    // No pitch is passed, so door sounds vary while the other event clips stay at pitch 1.
    PlayClip(sound == DoorSound::CLOSE ? clips.doorClose : clips.doorOpen);
}

void SoundEffects::PlayAddToQueue() { PlayClip(clips.addToBuildQueue, 1.0f); }
// EventClips has no clip for settings, so this event shares the build-queue one.
void SoundEffects::PlaySettings() { PlayClip(clips.addToBuildQueue, 1.0f); }
void SoundEffects::PlayFloorBuilt() { PlayClip(clips.floorBuilt, 1.0f); }
void SoundEffects::PlayOpenMenu() { PlayClip(clips.openMenu, 1.0f); }
void SoundEffects::PlayCloseMenu() { PlayClip(clips.closeMenu, 1.0f); }
void SoundEffects::PlayUpgrade(bool isEvolve) { PlayClip(isEvolve ? clips.evolve : clips.upgrade, 1.0f); }
void SoundEffects::PlayBigUnlock() { PlayClip(clips.bigUnlock, 1.0f); }
void SoundEffects::PlayInactiveButton() { PlayClip(clips.inactiveButton, 1.0f); }
// `false` is the default routing, written out only to reach the volume argument, which halves this
// one event.
void SoundEffects::PlayChestShaking() { PlayClip(clips.chestShaking, 1.0f, false, CHEST_SHAKING_VOLUME); }
void SoundEffects::PlayGoldenChestOpen() { PlayClip(clips.goldenChestOpen, 1.0f); }
void SoundEffects::PlayGoldenChestReveal() { PlayClip(clips.goldenChestReveal, 1.0f); }
void SoundEffects::PlayTv() { PlayClip(clips.tv, 1.0f); }
void SoundEffects::PlayEmpty() { PlayClip(clips.empty, 1.0f); }
void SoundEffects::PlayDroneTap() { PlayClip(clips.droneTap, 1.0f); }
void SoundEffects::PlayPhotoShoot() { PlayClip(clips.photoShoot, 1.0f); }
void SoundEffects::PlayCollectReward() { PlayClip(clips.collectReward, 1.0f); }
void SoundEffects::PlayChestOpen() { PlayClip(clips.chestOpen, 1.0f); }
void SoundEffects::PlayNpcClicked() { PlayClip(clips.npcClicked, 1.0f); }
void SoundEffects::PlayTapChallengeStart() { PlayClip(clips.tapChallengeStart, 1.0f); }
void SoundEffects::PlayTapChallengeWin() { PlayClip(clips.tapChallengeWin, 1.0f); }
void SoundEffects::PlayTapChallengeFail() { PlayClip(clips.tapChallengeFail, 1.0f); }

// A dialog sound still looping is stopped first: forgetting it would leave it looping for the rest
// of the run with nothing able to stop it, and its source lost to the pool.
void SoundEffects::PlayDialog() {
    StopDialog();
    // May be nullptr, with no clip or no free source, and StopDialog accepts that.
    dialogPlayer = PlayLoopClip(clips.dialog);
}

void SoundEffects::StopDialog() {
    if (dialogPlayer) dialogPlayer->Stop();
    // Forgotten at once because the stopped source is free for the pool again; a second Stop
    // through this pointer could cut off another sound using it by then.
    dialogPlayer = nullptr;
}

void SoundEffects::SetSoundsEnabled(bool enabled) {
    if (muted == !enabled) return;
    muted = !enabled;
    // Sources added later take the flag in AddPooledSource, so the whole pool stays in one state.
    for (Pooled& pooled : soundPool) pooled.source->SetMute(muted);
    if (drone) drone->SetMute(muted);
}

}  // namespace game
