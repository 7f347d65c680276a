#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/ui/AboutSettings.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class LongPressEventTrigger;

// The settings popup: switches for sound, vibration and music and the graphics quality, which are
// the device's preferences (LocalSettings stores and applies each change at once), the
// leaderboards, the policy page, the player community and the credits. Holding the policy button
// for a second sends the save to support: the raw save goes to the clipboard as Base64 and to the
// crash endpoint, and a mail to the support address opens, with no save yet only the mail.
class SettingsPopup : public engine::Component {
public:
    static constexpr const char* GAME_TITLE = "Brick Spire";
    static constexpr const char* SUPPORT_POINT = "settings.policy_long_click";
    static constexpr float CREDITS_START = 20.0f;  // the first header's distance from the top
    static constexpr float CREDITS_LINE = 70.0f;   // from a row to the next line
    static constexpr float CREDITS_GAP = 120.0f;   // from a section's last row to the next header

    enum Face { SOUND_ON, SOUND_OFF, VIBRATION_ON, VIBRATION_OFF, MUSIC_ON, MUSIC_OFF };

    // Set by the scene (Bind finds them in the panel).
    engine::UiImage* soundImage = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Text* soundText = nullptr;
    engine::UiImage* vibrationImage = nullptr;
    engine::Button* vibrationButton = nullptr;
    engine::Text* vibrationText = nullptr;
    engine::UiImage* musicImage = nullptr;
    engine::Button* musicButton = nullptr;
    engine::Text* musicText = nullptr;
    std::array<std::shared_ptr<const engine::Sprite>, 6> buttons;  // the faces, by Face
    engine::Button* policyButton = nullptr;
    LongPressEventTrigger* policyLongPress = nullptr;
    engine::Button* leadersButton = nullptr;
    engine::Button* discordButton = nullptr;
    engine::Button* qualityButton = nullptr;
    engine::Text* qualityButtonText = nullptr;
    engine::Text* leaderboardText = nullptr;
    engine::Text* discordText = nullptr;
    engine::Text* contactText = nullptr;
    engine::Button* creditsButton = nullptr;
    engine::Text* creditsButtonText = nullptr;
    engine::Button* creditsClose = nullptr;
    engine::GameObject* creditsRowItem = nullptr;
    engine::RectTransform* creditsContent = nullptr;
    engine::RectTransform* creditsParent = nullptr;
    engine::Button* closeButton = nullptr;
    AboutSettings about;  // the links and the credits

    // Adds the popup to the root of its panel ("settings_popup") with the links and credits of
    // `about`, and finds its parts and faces; throws naming what is missing.
    static SettingsPopup& Bind(engine::GameObject& panel, AboutSettings about);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Pops the popup in; `closed` is called once when the close button has shrunk it away.
    void Show(std::function<void()> closed);
    // Shrinks it away (the close button), then calls `closed`; a second call does nothing.
    void Close();
    void Localize();

    void SetSound(bool enabled);
    void SetVibration(bool enabled);
    void SetMusic(bool enabled);
    void SetQuality(int quality);
    void ToggleSound();
    void ToggleVibration();
    void ToggleMusic();
    void ChangeQualitySettings();
    void GoToPolicy();
    void PolicyButtonLongClick();
    void OpenLeaders();
    void GoToDiscord();
    void ShowCredits();
    void CloseCredits();

    bool IsShown() const { return shown; }
    bool IsCreditsCreated() const { return isCreditsCreated; }

private:
    void Wire();
    void SetToggle(engine::UiImage* image, engine::Text* text, Face on, bool enabled, const char* key);
    engine::RectTransform& CreditRow(const std::string& text, float y);
    static void PlayClick();

    std::function<void()> closed;
    engine::Tween scaleTween;
    bool shown = false;
    bool isCreditsCreated = false;
    bool wired = false;
};

}  // namespace game
