#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ui/UIController.h"

namespace engine {
class Button;
class GameObject;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// A planet on the map: its picture and name, and under them either a button (play there, or buy
// the way there) or a line of text in its place (you are here, the floors it opens at, coming soon).
class MapPlanetItem : public engine::Component {
public:
    // The button's face when it can be pressed: blue (buy) or green (play).
    using ButtonSprite = UIController::MapButtonSprite;
    static constexpr int DISABLED_SPRITE = 2;

    engine::Text* name = nullptr;
    engine::Text* disabled = nullptr;  // its parent is what shows in place of the button
    engine::Button* button = nullptr;
    engine::Text* buttonText = nullptr;
    engine::UiImage* picture = nullptr;
    std::array<std::shared_ptr<const engine::Sprite>, 3> buttonSprites;  // blue, green, cannot press

    // Adds the item to a copy of the planet template ("Picture", "Name", "Disabled/Text", "Button",
    // "Button/Label") with its button faces; throws naming a missing part.
    static MapPlanetItem& AddTo(engine::GameObject& marker, std::array<std::shared_ptr<const engine::Sprite>, 3> faces);

    void Setup(const std::string& nameText, const std::string& disabledText);
    void AddListener(std::function<void()> callback);
    void ShowDisabledText(const std::string& text);
    void ShowButton(bool enabled, const std::string& text, ButtonSprite sprite);
    // The button shows (not the text in its place).
    bool IsButtonShown() const;
};

}  // namespace game
