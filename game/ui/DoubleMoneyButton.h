#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DoubleMoneyFeature;

// The double income's button on the display's left edge: it opens the double-income popup and
// shows the time left while the double income runs, or the offer of five minutes while it does not.
class DoubleMoneyButton : public engine::Component {
public:
    // Set by the scene.
    engine::Text* timer = nullptr;
    engine::Button* button = nullptr;

    // Follows the level controller's double income from now on.
    void Use(DoubleMoneyFeature* doubleMoney);

    // The click's action (the display opens the popup).
    void Init(std::function<void()> onClick);
    // "5 min": the offer shown while nothing runs.
    void Localize();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTime(float progress, const std::string& time);
    void Listen();

    DoubleMoneyFeature* feature = nullptr;
    engine::UiEvent<float, const std::string&>::Id listener = 0;
};

}  // namespace game
