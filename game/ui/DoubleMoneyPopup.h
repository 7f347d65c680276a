#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/ui/PopupMotion.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DoubleMoneyFeature;

// The double income's popup: the time left with a bar of its share of the half-hour cap, and the
// button that plays a video for five more minutes. It stays open while the video plays, so a
// watched video shows at once in the open popup. Closing it drops a video it asked for that has
// not started yet, so a video that loads later cannot burst in over the game.
class DoubleMoneyPopup : public engine::Component {
public:
    static constexpr float LOW_Y = -20.0f;
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_TIME = 0.3f;
    static constexpr const char* TIME_COLOR = "#FFFFFF";
    static constexpr const char* EMPTY_COLOR = "#FF4A3D";

    // Set by the scene (Bind finds them in the panel).
    engine::Text* timeText = nullptr;
    engine::Button* button = nullptr;  // plays the video
    engine::RectTransform* fill = nullptr;
    engine::Button* close = nullptr;
    engine::Text* talkText = nullptr;
    engine::Text* doubleRevenueText = nullptr;
    engine::Text* maxTimeText = nullptr;
    engine::Text* buttonText = nullptr;
    float maxFill = 678;   // the width the full stock adds
    float startFill = 72;  // the width of an empty stock

    // Adds the popup to the root of its panel ("double_money_popup") and finds its parts; throws
    // naming what is missing. `closeClicked` is the close button's action (the display's hide).
    static DoubleMoneyPopup& Bind(engine::GameObject& panel, std::function<void()> closeClicked);

    // Follows the level controller's double income from its next showing (none: lets go of it).
    void Use(DoubleMoneyFeature* doubleMoney);
    // Opens the popup; `closed` runs once it has gone.
    void Show(std::function<void()> closed);
    // Shrinks it away, dropping a video it asked for that has not started.
    void Hide();
    bool IsShown() const { return shown; }
    // The video button's action.
    void Activate();
    void Localize();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTime(float progress, const std::string& time);

    DoubleMoneyFeature* feature = nullptr;
    std::function<void()> closed;
    PopupMotion::Slide slide;
    engine::UiEvent<float, const std::string&>::Id listener = 0;
    bool shown = false;
    bool isVideoAsked = false;
};

}  // namespace game
