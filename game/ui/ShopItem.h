#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// One row of the shop: its buy button and the top line of what the row gives.
class ShopItem : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Text* topText = nullptr;
    engine::Text* price = nullptr;  // the button's caption

    // Adds the item to a row of the shop's panel ("Button", "Button/Label", "Top"); throws naming a
    // missing part.
    static ShopItem& Bind(engine::GameObject& row);

    void SetTopText(const std::string& text);
    engine::Button& GetButton() const { return *button; }
};

}  // namespace game
