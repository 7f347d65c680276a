#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// One tab of the upgrade menu: a floor type's short name and picture; tapping it selects the type.
// A selected tab takes the first of its tints and caption colours, the others the second.
class FloorTypeRectangle : public engine::Component {
public:
    // Set by the scene.
    engine::Button* button = nullptr;
    engine::UiImage* image = nullptr;  // the tab's background
    engine::Text* text = nullptr;      // its caption
    std::array<engine::Color, 2> buttonTextTints{engine::Color::Black(), engine::Color::White()};

    // Adds a tab to a copy of the tab template: its button and background on the root, its caption
    // "Label"; throws naming a missing part.
    static FloorTypeRectangle* AddTo(engine::GameObject& tab);

    // Caption, picture (on the tab's first child), background tints and the click.
    void Init(const std::string& name, std::shared_ptr<const engine::Sprite> icon, const std::array<engine::Color, 2>& colors,
              std::function<void()> onClick);
    void Select();
    void Deselect();
    bool IsSelected() const { return selected; }

private:
    void Tint(int entry);

    std::array<engine::Color, 2> tints{engine::Color::White(), engine::Color::White()};
    bool selected = false;
};

}  // namespace game
