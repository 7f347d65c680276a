#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {
struct CharacterInfo;
}

namespace app {

// The tap challenge as the stand-in display shows it, until the real widgets exist: the
// announcement, a big line with the taps and the seconds left, the countdown that ends a challenge
// as lost when its time runs out, and the end popup as text whose two buttons the desktop keys
// (or the autoplayer) press. An end popup left alone collects itself after AUTO_COLLECT_SECONDS,
// so an unattended game never stalls on it.
class StandInTapChallenge : public engine::Component {
public:
    static constexpr float AUTO_COLLECT_SECONDS = 6.0f;
    // The countdown shows zero this long before it ends the challenge.
    static constexpr float END_PAUSE_SECONDS = 0.5f;

    // The display on the game's stand-in heads-up display, once it was made; null otherwise.
    static StandInTapChallenge* OfGame();

    void Start() override;
    void Update() override;

    void On() { active = true; }
    void Off() { active = false; }
    void ShowAnnounce() { announcing = true; }
    // Starts the countdown of `time` seconds after `delay` seconds; the announcement ends with the delay.
    void ShowProgress(float time, float delay);
    void SetProgress(float value) { progress = value; }
    // Hides the progress and stops the countdown.
    void HideProgress();
    float EllapsedTime() const { return ellapsedTime; }
    void ShowHint(float delay);
    void HideHint() { hintArmed = false; }
    void ShowParticles() { particles = true; }
    void HideParticles() { particles = false; }
    void ShowEndPopup(bool win, double reward, std::shared_ptr<const game::CharacterInfo> character, int level,
                      std::function<void(glm::vec2)> top, std::function<void(glm::vec2)> bottom);
    void HideEndPopup() { popup.reset(); }

    bool IsEndPopupShown() const { return popup != nullptr; }
    bool IsCounting() const { return counting; }
    // The end popup's upper (video) and lower (collect) buttons; nothing while no popup is shown.
    void PressTop();
    void PressBottom();

private:
    struct Popup {
        bool win;
        double reward;
        std::shared_ptr<const game::CharacterInfo> character;
        int level;
        std::function<void(glm::vec2)> top;
        std::function<void(glm::vec2)> bottom;
        float shownFor = 0;
    };

    engine::Text* text = nullptr;
    bool active = false;
    bool announcing = false;
    bool counting = false;
    float delayLeft = 0;
    float countdown = 0;
    float remaining = 0;
    float endPause = 0;
    float ellapsedTime = 0;
    float progress = 0;
    bool hintArmed = false;  // the hint shows once hintIn has run out
    float hintIn = 0;
    bool particles = false;
    std::unique_ptr<Popup> popup;

    void Count(float delta);
    std::string ChallengeText() const;
    std::string PopupText() const;
};

}  // namespace app
