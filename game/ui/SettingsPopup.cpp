/*
 * Fills the settings panel, answers its buttons and keeps its captions in step with the stored
 * preferences. Bind finds the parts, Start writes the fixed captions and attaches the listeners
 * once, and OnEnable loads the current settings into the switches. A press writes LocalSettings
 * and then redraws its caption, so the panel holds no preference of its own. Show and Close share
 * the tween and the closing callback, and the credits rows are built on demand and then kept.
 */
#include "game/ui/SettingsPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LocalSettings.h"
#include "game/core/PersistentManager.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/scene/SoundController.h"
#include "game/services/Analytics.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformsFeatures.h"
#include "game/ui/LongPressEventTrigger.h"
#include "game/ui/MenuParts.h"
#include "game/ui/PopupMotion.h"

namespace game {
namespace {

// Looks a caption up without testing Controller::localization, so a caller has to test it first.
const std::string& Words(const char* key) { return (*Controller::localization)[key]; }

}  // namespace

SettingsPopup& SettingsPopup::Bind(engine::GameObject& panel, AboutSettings about) {
    auto* popup = panel.AddComponent<SettingsPopup>();
    popup->about = std::move(about);
    auto button = [&](const std::string& path) { return &MenuPart<engine::Button>(panel, path); };
    auto text = [&](const std::string& path) { return &MenuPart<engine::Text>(panel, path); };
    popup->soundButton = button("Toggles/Sound");
    popup->soundImage = &MenuPart<engine::UiImage>(panel, "Toggles/Sound");
    popup->soundText = text("Toggles/Sound/Label");
    popup->vibrationButton = button("Toggles/Vibration");
    popup->vibrationImage = &MenuPart<engine::UiImage>(panel, "Toggles/Vibration");
    popup->vibrationText = text("Toggles/Vibration/Label");
    popup->musicButton = button("Toggles/Music");
    popup->musicImage = &MenuPart<engine::UiImage>(panel, "Toggles/Music");
    popup->musicText = text("Toggles/Music/Label");
    popup->qualityButton = button("Quality");
    popup->qualityButtonText = text("Quality/Label");
    popup->leadersButton = button("Leaderboard");
    popup->leaderboardText = text("Leaderboard/Label");
    popup->discordButton = button("Community");
    popup->discordText = text("Community/Label");
    popup->policyButton = button("Policy");
    popup->contactText = text("Policy/Label");
    popup->policyLongPress = panel.Find("Policy")->AddComponent<LongPressEventTrigger>();
    popup->creditsButton = button("CreditsButton");
    popup->creditsButtonText = text("CreditsButton/Label");
    popup->creditsParent = &MenuPart<engine::RectTransform>(panel, "Credits");
    popup->creditsContent = &MenuPart<engine::RectTransform>(panel, "Credits/Scroll/Content");
    popup->creditsRowItem = &MenuPart<engine::Text>(panel, "Credits/Row").GetGameObject();
    popup->creditsClose = button("Credits/Close");
    popup->closeButton = button("Close");
    const engine::PanelContext art = engine::PanelContext::Defaults();
    // The list follows the order of Face, because SetToggle picks a picture by that number: index
    // 3 must hold vibration_off, as VIBRATION_OFF is 3.
    const char* const faces[] = {"sound_on", "sound_off", "vibration_on", "vibration_off", "music_on", "music_off"};
    for (size_t i = 0; i < popup->buttons.size(); ++i) popup->buttons[i] = MenuSprite(art, std::string("screens/") + faces[i]);
    return *popup;
}

void SettingsPopup::Start() {
    // Show calls this too, so a popup is wired however early it is shown. The flag keeps a second
    // run from adding the listeners again, which would make one press flip a switch twice and
    // leave it as it was.
    if (wired) return;
    wired = true;
    Localize();
    Wire();
}

void SettingsPopup::Wire() {
    // Ties a button to the method it triggers and passes over a null one. The listener holds a
    // bare `this`, so the popup has to live as long as its buttons can be pressed.
    auto on = [this](engine::Button* button, void (SettingsPopup::*action)()) {
        if (button) button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    on(soundButton, &SettingsPopup::ToggleSound);
    on(vibrationButton, &SettingsPopup::ToggleVibration);
    on(musicButton, &SettingsPopup::ToggleMusic);
    on(policyButton, &SettingsPopup::GoToPolicy);
    on(leadersButton, &SettingsPopup::OpenLeaders);
    on(discordButton, &SettingsPopup::GoToDiscord);
    on(qualityButton, &SettingsPopup::ChangeQualitySettings);
    on(creditsButton, &SettingsPopup::ShowCredits);
    on(creditsClose, &SettingsPopup::CloseCredits);
    on(closeButton, &SettingsPopup::Close);
    if (policyLongPress) policyLongPress->onLongPress.AddListener([this] { PolicyButtonLongClick(); });
}

// Writes just the captions that do not depend on a setting. Those of the switches and the quality
// button follow the current state, so OnEnable and the presses write them.
void SettingsPopup::Localize() {
    if (!Controller::localization) return;
    if (leaderboardText) leaderboardText->SetText(Words("leaderboard"));
    if (discordText) discordText->SetText(Words("discord"));
    if (contactText) contactText->SetText(Words("policy"));
    if (creditsButtonText) creditsButtonText->SetText(Words("credits"));
}

void SettingsPopup::OnEnable() {
    const LocalSettings& settings = LocalSettings::Get();
    SetSound(settings.Sound());
    SetVibration(settings.Vibrations());
    SetMusic(settings.Music());
    SetQuality(settings.Quality());
}

void SettingsPopup::OnDisable() {
    if (creditsParent && creditsParent->GetGameObject().ActiveSelf()) CloseCredits();
}

void SettingsPopup::Show(std::function<void()> onClosed) {
    closed = std::move(onClosed);
    shown = true;
    Start();
    PopupMotion::PopIn(GetGameObject(), scaleTween);
}

void SettingsPopup::Close() {
    if (!shown) return;
    shown = false;
    if (Controller::sound) Controller::sound->PlayCloseMenu();
    // The exchange empties `closed` while handing it on, so the callback is given out once, and
    // one that shows the popup again can store a new callback without it being wiped.
    PopupMotion::ShrinkAway(GetGameObject(), scaleTween, std::exchange(closed, nullptr));
}

// `on` must be one of the _ON faces, as its off picture is the next number: MUSIC_ON is 4, so a
// disabled music switch takes 5. The caption is two lines, the setting's name over the word for on
// or off.
void SettingsPopup::SetToggle(engine::UiImage* image, engine::Text* text, Face on, bool enabled, const char* key) {
    if (image) image->sprite = buttons[size_t(enabled ? on : on + 1)];
    if (text && Controller::localization) text->SetText(Words(key) + "\n" + Words(enabled ? "on" : "off"));
}

void SettingsPopup::SetSound(bool enabled) { SetToggle(soundImage, soundText, SOUND_ON, enabled, "sound"); }
void SettingsPopup::SetVibration(bool enabled) {
    SetToggle(vibrationImage, vibrationText, VIBRATION_ON, enabled, "vibration");
}
void SettingsPopup::SetMusic(bool enabled) { SetToggle(musicImage, musicText, MUSIC_ON, enabled, "music"); }

// 1 is high and any other value reads as low, the same split as in ChangeQualitySettings, where 1
// turns to 0 and anything else to 1.
void SettingsPopup::SetQuality(int quality) {
    if (qualityButtonText && Controller::localization) {
        qualityButtonText->SetText(Words(quality == 1 ? "quality_high" : "quality_low"));
    }
}

void SettingsPopup::PlayClick() {
    if (Controller::sound) Controller::sound->PlaySettings();
}

void SettingsPopup::ToggleSound() {
    LocalSettings& settings = LocalSettings::Get();
    settings.SetSound(!settings.Sound());
    // Read back after the write, so the picture shows what LocalSettings holds. The click comes
    // last, once the new setting is stored.
    SetSound(settings.Sound());
    PlayClick();
}

void SettingsPopup::ToggleVibration() {
    LocalSettings& settings = LocalSettings::Get();
    settings.SetVibrations(!settings.Vibrations());
    SetVibration(settings.Vibrations());
    PlayClick();
}

void SettingsPopup::ToggleMusic() {
    LocalSettings& settings = LocalSettings::Get();
    settings.SetMusic(!settings.Music());
    SetMusic(settings.Music());
    PlayClick();
}

void SettingsPopup::ChangeQualitySettings() {
    LocalSettings& settings = LocalSettings::Get();
    int quality = settings.Quality() == 1 ? 0 : 1;
    settings.SetQuality(quality);
    SetQuality(quality);
    Analytics::SendTurnQuality(quality == 0 ? "low" : "high");
}

void SettingsPopup::GoToPolicy() {
    Extensions::OpenUrl(about.policy);
    PlayClick();
    Analytics::PolicyClicked();
}

// With no save yet (a first run) there is nothing to copy or upload, but the mail to support still
// opens: a player in trouble before the first save can still write.
void SettingsPopup::PolicyButtonLongClick() {
    std::vector<uint8_t> saving;
    try {
        // A failed read throws before the assignment, so `saving` stays empty, and the two steps
        // that need a save check for that.
        saving = PersistentManager::ReadSaving();
    } catch (const std::exception& error) {
        engine::Log::Warning("settings: no save to send to support: {}", error.what());
    }
    if (!saving.empty()) PlatformsFeatures::WriteToClipboard(Extensions::ToBase64(saving));
    Extensions::SendEmail(about.supportMail, GAME_TITLE, "");
    // The bytes are moved away here, so this must stay the last use of `saving`; the clipboard
    // copy above needs them intact.
    if (!saving.empty()) Analytics::SendCrash(std::move(saving), SUPPORT_POINT, "none");
    PlayClick();
    Analytics::PolicyLongClicked();
}

void SettingsPopup::OpenLeaders() {
    PlayClick();
    Leaderboards::Show();
}

void SettingsPopup::GoToDiscord() {
    PlayClick();
    Analytics::SendClickDiscord();
    Extensions::OpenUrl(about.community);
}

// Clones the template row under the content and switches the clone on, whatever the template's own
// state. ShowCredits passes negative heights, as the rows run down from the top.
engine::RectTransform& SettingsPopup::CreditRow(const std::string& text, float y) {
    engine::GameObject* row = GetScene().Instantiate(*creditsRowItem, &creditsContent->GetGameObject());
    row->SetActive(true);
    row->GetComponent<engine::Text>()->SetText(text);
    auto* rect = row->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0, y});
    return *rect;
}

// Each section is its header and then its lines, CREDITS_LINE apart; the next header comes
// CREDITS_GAP below the last row.
void SettingsPopup::ShowCredits() {
    // The rows are built once and kept for later openings. Without localization the page still
    // opens, but the flag stays false and a later opening tries again.
    if (!isCreditsCreated && creditsRowItem && creditsContent && Controller::localization) {
        // `d` is the next header's distance from the top and `last` that of the latest row. A
        // section with two lines puts its header at 20 and the lines at 90 and 160, and the next
        // header goes to 280.
        float d = CREDITS_START;
        for (const AboutSettings::Section& section : about.credits) {
            float last = d;
            CreditRow(Words(section.section.c_str()), -d);
            for (const std::string& line : section.lines) {
                last += CREDITS_LINE;
                CreditRow(line, -last);
            }
            d = last + CREDITS_GAP;
        }
        // `d` now includes one more gap, which leaves a margin below the last row: 280 for that
        // section alone. A page of height 400 is cut down to 280, while a lower one keeps its
        // height.
        creditsContent->SetSizeDelta({creditsContent->SizeDelta().x, d});
        glm::vec2 size = creditsParent->SizeDelta();
        if (size.y > d) creditsParent->SetSizeDelta({size.x, d});
        isCreditsCreated = true;
    }
    if (creditsParent) creditsParent->GetGameObject().SetActive(true);
}

void SettingsPopup::CloseCredits() {
    if (creditsParent) creditsParent->GetGameObject().SetActive(false);
}

}  // namespace game
