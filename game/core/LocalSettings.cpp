/*
 * Keeps device preferences in memory, loaded once by the constructor. Most setters compare with
 * the held value, and on a change write it to the store and then pass it to the service concerned.
 */
#include "game/core/LocalSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "game/foundation/Controller.h"
#include "game/scene/AmbientMusic.h"
#include "game/scene/SoundController.h"
#include "game/services/Vibration.h"

namespace game {

LocalSettings& LocalSettings::Get() {
    if (!instance) instance.reset(new LocalSettings(engine::Preferences::Device()));
    return *instance;
}

// The instance keeps a reference to the store, so `target` must outlive it. After nullptr the next
// Get builds a new one over the device store.
void LocalSettings::Reset(engine::Preferences* target) {
    instance.reset(target ? new LocalSettings(*target) : nullptr);
}

// Each stored value passes through its setter, which acts only on a change: a stored 0 is applied
// and written back, a stored 1 leaves the service as it starts.
LocalSettings::LocalSettings(engine::Preferences& store) : store(store) {
    // With nothing stored this reads 0, which differs from the field's initial true, so a first
    // run writes 0 and switches vibration off.
    SetVibrations(store.GetInt(VIBRATION, 0) == 1);
    SetSound(store.GetInt(SOUND, 1) == 1);
    SetMusic(store.GetInt(MUSIC, 1) == 1);
    SetLastRatedLevel(store.GetInt(LAST_RATED_LEVEL, 0));
    SetQuality(store.GetInt(QUALITY, 1));
    // Set directly, since SetScrollTutorialCompleted would write to the store at each start.
    scrollTutorialCompleted = store.GetInt(SCROLL_TUTORIAL, 0) == 1;
}

void LocalSettings::Store(const char* key, int value) {
    store.SetInt(key, value);
    try {
        // A failed save is only logged, so the new value still holds in memory and the setter goes
        // on to apply it.
        store.Save();
    } catch (const std::exception& error) {
        engine::Log::Warning("preferences: '{}' not saved: {}", key, error.what());
    }
}

void LocalSettings::SetVibrations(bool value) {
    if (value == vibration) return;
    vibration = value;
    Store(VIBRATION, value ? 1 : 0);
    Vibration::enabled = value;
}

void LocalSettings::SetSound(bool value) {
    if (value == sound) return;
    sound = value;
    Store(SOUND, value ? 1 : 0);
    if (Controller::sound) Controller::sound->SetSoundsEnabled(value);
}

void LocalSettings::SetMusic(bool value) {
    if (value == music) return;
    music = value;
    Store(MUSIC, value ? 1 : 0);
    if (Controller::ambient) Controller::ambient->SetMusic(value);
}

void LocalSettings::SetLastRatedLevel(int value) {
    if (value == lastRatedLevel) return;
    lastRatedLevel = value;
    Store(LAST_RATED_LEVEL, value);
}

void LocalSettings::SetQuality(int value) {
    // Clamped before the comparison, so 5 counts as 1 and changes nothing when quality is already
    // 1.
    value = std::clamp(value, 0, 1);
    if (value == quality) return;
    quality = value;
    Store(QUALITY, value);
    if (applyQuality) applyQuality(value);
}

void LocalSettings::SetScrollTutorialCompleted(bool value) {
    scrollTutorialCompleted = value;
    Store(SCROLL_TUTORIAL, value ? 1 : 0);
}

// Read from the store each time, with no field behind it; -1 means never set.
int LocalSettings::Fps() const { return store.GetInt(FPS, -1); }

void LocalSettings::SetFps(int value) { Store(FPS, value); }

}  // namespace game
