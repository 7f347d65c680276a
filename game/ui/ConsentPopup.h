#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// The one-time consent question of the ads: the terms were updated, a link to the terms of
// service and the policy, and one button that accepts and goes on playing (there is none to
// refuse). Shown over everything by the heads-up display, outside the popup queue. The answer
// goes to `accepted`, which hands it to the ad service and remembers that it was asked.
class ConsentPopup : public engine::Component {
public:
    // Set by the scene.
    engine::Button* acceptButton = nullptr;
    engine::Text* acceptText = nullptr;
    engine::Text* updatedText = nullptr;
    engine::Text* continueText = nullptr;
    engine::Text* linkText = nullptr;
    engine::UiImage* background = nullptr;
    // The consent policy page, opened in the system's browser (a setting of its own).
    std::string policyUrl = "https://brickspire.example/consent-policy";
    // How a link is opened; none opens nothing.
    std::function<void(const std::string&)> openUrl;

    // Stores the answer's receiver, shows the popup and reports it.
    void Show(std::function<void(bool)> onAccepted);
    bool IsShown() const { return shown; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The buttons' actions, as a press makes them: a press while the popup hides does nothing.
    void AcceptClicked();
    void LinkClicked();

private:
    void Localize();
    void Hide();

    std::function<void(bool)> accepted;
    bool shown = false;
    bool wired = false;
    engine::Tween scaleTween;
    engine::Tween fadeTween;
};

}  // namespace game
