#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/foundation/Localization.h"
#include "game/ui/PopupMotion.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The offline-earnings popup: what the building earned while the game was away, plain and five
// times over, with three ways to claim it (as it is, three times after a rewarded video, five times
// for 10 gems). It only reports the player's choice with the screen point the coins fly from; the
// level controller pays, credits and hides the popup.
//
// A choice is reported once: the buttons go dead with the report and come back only when the level
// controller refuses it (too few gems), so a second tap can never claim the earnings again.
class OfflineProgress : public engine::Component {
public:
    enum class ClickAction { AD = 0, GEMS = 1, NOTHING = 2 };
    static constexpr int adMult = 3;    // after a watched video
    static constexpr int gemsMult = 5;  // for GEMS_PRICE gems
    static constexpr int GEMS_PRICE = 10;
    static constexpr float DOT_TIME = 0.5f;
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_TIME = 0.3f;
    static constexpr float LOW_Y = -20.0f;  // where the popup slides in from and out to

    using Amounts = std::array<double, 8>;
    // Hears the choice and the point the reward flies from; false when it was refused and the
    // popup stays open.
    using Confirmed = std::function<bool(ClickAction, glm::vec2)>;

    // Set by the scene (Bind finds them in the panel).
    engine::Text* earned = nullptr;
    engine::Text* earnedMult = nullptr;
    engine::Button* collect = nullptr;
    engine::Text* collectText = nullptr;
    engine::Button* collectMult = nullptr;
    engine::Text* collectMultText = nullptr;
    engine::Button* collectGems = nullptr;
    engine::Text* collectGemsText = nullptr;
    engine::Text* ribbonText = nullptr;

    // Adds the popup to the root of its panel ("offline_progress") and finds its parts; throws
    // naming the part the panel lacks.
    static OfflineProgress& Bind(engine::GameObject& panel);

    // The text of the amounts: the coins, then each resource above 0 on a second, smaller line.
    static std::string EarnedText(double money, const Amounts& resources, double multiplier);
    // The video button's caption before a tap, and while the video loads (without dots).
    static std::string VideoCaption(const Localization& texts);
    static std::string LoadingCaption(const Localization& texts);

    void Start() override;
    void OnEnable() override;

    // Fills the popup with the amounts (and the amounts times `multiplier`) and shows it; `closed`
    // is called once when it has hidden.
    void Show(double money, const Amounts& resources, double multiplier, Confirmed confirmed,
              std::function<void()> closed);
    // Slides and shrinks the popup away, then calls `closed`; a second call does nothing.
    void Hide();
    void Localize();

    bool IsShown() const { return shown; }
    // The loading dots run (a video is being fetched).
    bool AreDotsRunning() const { return ad.IsRunning(); }

private:
    void VideoClicked();
    void GemsClicked();
    void CollectClicked();
    void Report(ClickAction action, const engine::Text& from);
    void SetButtonsInteractable(bool on);
    void StopDots();
    engine::Routine Dots();

    Confirmed confirmed;
    std::function<void()> closed;
    PopupMotion::Slide slide;
    engine::RoutineHandle ad;
    bool shown = false;
    bool reported = false;  // a choice was reported and not refused
    uint64_t showing = 0;   // counts the shows, so a late video answer cannot claim a later offer
    bool wired = false;
};

}  // namespace game
