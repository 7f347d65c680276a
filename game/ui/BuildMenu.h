#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "game/ui/TypeFloorItem.h"

namespace engine {
class GameObject;
struct PanelContext;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace game {

class FloorPreviews;
class TypeFloor;

// The build menu: a scrolling list of ten rows, one per floor type (the rows past the last type
// show a locked placeholder), in which the player queues a floor of a type or unlocks the next
// type. It keeps no state of the game: every row shows a type of the level controller, and a tap
// on a row's button goes to the level controller. It redraws only while it is shown; opening it
// asks the level controller for a fresh set of types.
class BuildMenu : public engine::Component {
public:
    using Types = std::array<TypeFloor*, 8>;
    using Amounts = TypeFloorItem::Amounts;
    static constexpr int ROWS = 10;
    static constexpr float FIRST_ROW_Y = -20;
    static constexpr float ROW_STEP = 260;
    static constexpr float CONTENT_HEIGHT = 2620;
    static constexpr int PLACEHOLDER_INDEX = 6;

    // Set by the scene before the panel is first shown.
    engine::GameObject* rowTemplate = nullptr;
    engine::RectTransform* content = nullptr;
    RowLooks looks;
    std::shared_ptr<const engine::Sprite> buildSprite;   // the rows' build button
    std::shared_ptr<const engine::Sprite> unlockSprite;  // and unlock button
    // The floor types' rendered pictures; the types' icons when there are none.
    const FloorPreviews* previews = nullptr;

    BuildMenu();
    ~BuildMenu() override;

    // Adds the menu to its panel ("build_menu", built switched off), with the rows to be copied
    // from `row` (a "build_menu_row" template) into the panel's list "Panel/List/Content" and the
    // looks of the menus' art found through `context`; throws naming a missing part or picture.
    // The rows are made when the panel is first shown.
    static BuildMenu* AddTo(engine::GameObject& panel, engine::GameObject& row, const engine::PanelContext& context);

    // Redraws every row.
    void UpdateTypes(const Types& types, const Amounts& resources, double multiplier);
    // Redraws the affordability of every row.
    void UpdateCanBuy(const Amounts& resources, const Types& types);
    // Redraws the affordability of row `index`.
    void UpdateCanBuy(int index, const Amounts& resources, const Types& types);
    // Redraws the unlock look of row `index` after a change of coins.
    void UpdateCanUnlock(int index);

    bool IsShown() const { return isShow; }
    TypeFloorItem& Item(int row) const { return *items[size_t(row)]; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { isShow = false; }

private:
    bool IsPartiallyOpen(int index, const Types& types) const;
    RowContent ContentOf(int index) const;

    std::array<TypeFloorItem*, ROWS> items{};
    std::unique_ptr<TypeFloor> empty;  // the locked placeholder of the rows without a type
    bool isShow = false;
};

}  // namespace game
