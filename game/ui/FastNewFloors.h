#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class FastNewFloor;
class TypeFloor;

// The fast-build bar: five buttons, each showing one floor type the level controller chose, and
// the price label that hangs under the button of the last closed type, rewritten only when the
// price changes.
class FastNewFloors {
public:
    static constexpr int COUNT = 5;
    static constexpr float LABEL_Y = -70.0f;

    // The label's text; its parent rectangle is the label.
    explicit FastNewFloors(engine::Text* priceText);

    void Set(int i, FastNewFloor* button) { buttons.at(static_cast<size_t>(i)) = button; }
    FastNewFloor* GetByIndex(int index) const { return buttons.at(static_cast<size_t>(index)); }
    // The objects of the shown buttons whose type is open, left to right.
    std::vector<engine::GameObject*> GetVisible() const;
    // Shows a new list of types (null entries hide their button).
    void UpdateButtonsBySortedTypes(const std::array<TypeFloor*, COUNT>& types);
    // Redraws every button that shows `type`.
    void UpdateItem(TypeFloor* type);
    // Redraws the first button that shows the type of index `type`.
    void UpdateCanBuy(int type);
    void UpdateNextForUnlock(TypeFloor* type);
    void HideNextForUnlock();

    bool IsLabelShown() const;
    const FastNewFloor* LastLocked() const { return lastLocked; }

private:
    void ShowItem(FastNewFloor& button, TypeFloor* type);
    void UpdateLabel();

    std::array<FastNewFloor*, COUNT> buttons{};
    engine::Text* priceText;
    engine::RectTransform* price = nullptr;
    FastNewFloor* lastLocked = nullptr;
    double lastLockedPrice = -1;
};

}  // namespace game
