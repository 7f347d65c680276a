#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class RenderTexture;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class TypeFloor;

// How a label looks when its action can be taken and when it cannot.
struct LabelLook {
    engine::Color color = engine::Color::White();
    engine::Color shadow{0, 0, 0, 0.5f};

    void ApplyTo(engine::Text& text) const;
};

// The looks the build menu hands every row: the label's two looks and the row backgrounds of an
// open or unlockable type and of a locked one.
struct RowLooks {
    LabelLook green;
    LabelLook gray;
    std::shared_ptr<const engine::Sprite> buildBack;
    std::shared_ptr<const engine::Sprite> buildBackLocked;
};

// What a row shows of its type besides the type's numbers. A placeholder row gets it empty.
struct RowContent {
    std::string name;
    std::string description;
    std::shared_ptr<const engine::Sprite> sprite;        // the type's picture, when no rendered one
    std::shared_ptr<engine::RenderTexture> picture;      // the type's rendered floor, when there is one
    std::string textColor = "#FFFFFF";                   // the name's colour, a hex text
    engine::Color backgroundColor = engine::Color::White();
};

// One row of the build menu: a floor type's picture, name and description, level, what one floor
// yields, what it costs, and the button that builds it (or unlocks it, when it is the next type to
// unlock). The row keeps no state of the game; its button raises `onBuild` with its type.
class TypeFloorItem : public engine::Component {
public:
    using Amounts = std::array<double, 8>;
    static constexpr engine::Color PARTIALLY_OPEN_TINT{0.8f, 0.8f, 0.8f, 1};

    // Set by the scene.
    engine::Button* build = nullptr;
    engine::Text* buildText = nullptr;
    engine::Text* info = nullptr;
    engine::Text* profit = nullptr;
    engine::Text* costs = nullptr;
    engine::Text* level = nullptr;
    engine::UiImage* icon = nullptr;
    engine::GameObject* picture = nullptr;  // the icon with its frame and level, hidden on a locked row
    engine::UiImage* background = nullptr;
    engine::UiImage* buildImage = nullptr;
    std::shared_ptr<const engine::Sprite> buildSprite;
    std::shared_ptr<const engine::Sprite> unlockSprite;

    // Raised when the row's button is clicked, with the row's type and its picture.
    engine::UiEvent<TypeFloor*, engine::UiImage*> onBuild;

    // Adds a row to a copy of the row template, finding its parts by name ("Background", "Picture",
    // "Picture/Icon", "Picture/Level", "Info", "Profit", "Costs", "Build", "Build/Label"); throws
    // naming a missing part.
    static TypeFloorItem* AddTo(engine::GameObject& row);

    TypeFloor* Type() const { return type; }

    // Shows a type in the row.
    void UpdateType(TypeFloor* shown, const Amounts& resources, const RowContent& content, double multiplier,
                    const RowLooks& looks, bool isPartiallyOpen);
    // Redraws the button's look and the price line.
    void UpdateCanBuild(const RowLooks& looks, const Amounts& resources, bool isPartiallyOpen);
    // Redraws the unlock look and price.
    void UpdateCanUnlock(const RowLooks& looks);

    void Start() override;

private:
    void ShowInfo(const RowContent& content, double multiplier);
    void EmptyInfo();
    void ShowAction(bool possible, const RowLooks& looks);
    void UpdateCosts(const Amounts& resources, bool isPartiallyOpen);

    TypeFloor* type = nullptr;
};

}  // namespace game
