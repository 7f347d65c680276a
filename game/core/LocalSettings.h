#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Preferences;
}

namespace game {

// The player's device preferences (vibration, sound, music, graphics quality, the floor count of
// the last rating prompt, the scroll hint), kept in the device's preferences store apart from the
// save, and applied to the services they control. One instance, made on first use by Get().
class LocalSettings {
public:
    static constexpr const char* VIBRATION = "vibration";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* LAST_RATED_LEVEL = "last_rated_level";
    static constexpr const char* QUALITY = "quality";
    static constexpr const char* FPS = "fps";
    static constexpr const char* SCROLL_TUTORIAL = "scroll_tutorial";

    // Applies a quality (0 low, 1 high) to the renderer: shadows, colour correction and the
    // block world's shader set. Set by the scene; none applies nothing.
    static inline std::function<void(int)> applyQuality;

    // The instance, made on the first call over the device store.
    static LocalSettings& Get();
    // Makes the instance again over `store` (tests); nullptr forgets it.
    static void Reset(engine::Preferences* store);

    bool Vibrations() const { return vibration; }
    void SetVibrations(bool value);
    bool Sound() const { return sound; }
    void SetSound(bool value);
    bool Music() const { return music; }
    void SetMusic(bool value);
    int LastRatedLevel() const { return lastRatedLevel; }
    void SetLastRatedLevel(int value);
    int Quality() const { return quality; }
    // Quality is 0 or 1 (an index into the shader sets); other values are taken as the nearer one.
    void SetQuality(int value);
    bool ScrollTutorialCompleted() const { return scrollTutorialCompleted; }
    // Stores the flag on every call.
    void SetScrollTutorialCompleted(bool value);
    int Fps() const;
    void SetFps(int value);

private:
    explicit LocalSettings(engine::Preferences& store);
    void Store(const char* key, int value);

    engine::Preferences& store;
    bool vibration = true;
    bool sound = true;
    bool music = true;
    int lastRatedLevel = 0;
    int quality = 1;
    bool scrollTutorialCompleted = false;

    static inline std::unique_ptr<LocalSettings> instance;
};

}  // namespace game
