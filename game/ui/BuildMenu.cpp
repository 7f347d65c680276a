/*
 * Draws the floor types it is given as a fixed set of rows and passes taps on to the level
 * controller. AddTo stores the template, sprites and looks, Awake copies the rows, and OnEnable
 * then notifies the controller. UpdateTypes redraws rows in full, while UpdateCanBuy and
 * UpdateCanUnlock refresh only what depends on resources or coins. These redraws do nothing while
 * isShow is false, which also keeps them off the items before Awake has filled them.
 */
#include "game/ui/BuildMenu.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/AddToQueueSource.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/ui/FloorPreviews.h"
#include "game/ui/FloorTypeColors.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/MenuParts.h"

namespace game {

// Defined here, where TypeFloor is complete, because the header only declares it and the
// unique_ptr member needs the full type to delete it.
BuildMenu::BuildMenu() = default;
BuildMenu::~BuildMenu() = default;

// The panel has to be inactive during this call, since Awake checks and uses the fields set below.
BuildMenu* BuildMenu::AddTo(engine::GameObject& panel, engine::GameObject& row, const engine::PanelContext& context) {
    auto* menu = panel.AddComponent<BuildMenu>();
    menu->content = &MenuPart<engine::RectTransform>(panel, "Panel/List/Content");
    menu->rowTemplate = &row;
    menu->looks.green = {engine::Color::White(), engine::Color::Parse("#1B5E2B")};
    menu->looks.gray = {engine::Color::Parse("#E4E7EC"), engine::Color::Parse("#4A5262")};
    menu->looks.buildBack = MenuSprite(context, "menus/row_back");
    menu->looks.buildBackLocked = MenuSprite(context, "menus/row_back_locked");
    menu->buildSprite = MenuSprite(context, "ui/button_green");
    menu->unlockSprite = MenuSprite(context, "ui/button_gold");
    return menu;
}

void BuildMenu::Awake() {
    if (!rowTemplate || !content) throw std::logic_error("BuildMenu: the row template and the content must be set");
    for (int i = 0; i < ROWS; ++i) {
        engine::GameObject* row = GetScene().Instantiate(*rowTemplate, &content->GetGameObject());
        row->SetName("Row" + std::to_string(i));
        // Rows run down from y = -20 in steps of 260, so row 9 sits at -2360; the content height
        // of 2620 is the top 20 plus ten steps.
        row->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, FIRST_ROW_Y - ROW_STEP * float(i)});
        TypeFloorItem* item = TypeFloorItem::AddTo(*row);
        item->buildSprite = buildSprite;
        item->unlockSprite = unlockSprite;
        // The level controller is looked up at the press, not captured, so a press while there is
        // none does nothing.
        item->onBuild.AddListener([](TypeFloor* type, engine::UiImage* icon) {
            if (Controller::levels) {
                Controller::levels->ClickAddToQueue(type, icon ? &icon->GetGameObject() : nullptr,
                                                    AddToQueueSource::BUILD_MENU);
            }
        });
        items[size_t(i)] = item;
    }
    content->SetSizeDelta({content->SizeDelta().x, CONTENT_HEIGHT});
}

void BuildMenu::OnEnable() {
    // Set before the call, because a redraw the controller makes in answer would otherwise be
    // dropped by the isShow test.
    isShow = true;
    if (Controller::levels) Controller::levels->OpenedBuildMenu();
}

bool BuildMenu::IsPartiallyOpen(int index, const Types& types) const {
    // True for a closed type whose predecessor is open: with only types 0 to 2 open, index 3 alone
    // qualifies. Row 0 has no predecessor, and the size test keeps rows 8 and 9 from reading past
    // the array.
    return index > 0 && index < int(types.size()) && types[size_t(index - 1)]->isOpen && !types[size_t(index)]->isOpen;
}

RowContent BuildMenu::ContentOf(int index) const {
    const Localization& words = *Controller::localization;
    RowContent row;
    row.name = words.GetTypeName(index);
    row.description = words.GetDescription(index);
    row.picture = previews ? previews->Picture(index) : nullptr;
    if (!row.picture) row.sprite = InterfaceSprites::Floor(index).medium;
    row.textColor = FloorTypeColors::GetLightColor(index);
    row.backgroundColor = FloorTypeColors::GetBackgroundColor(index);
    return row;
}

void BuildMenu::UpdateTypes(const Types& types, const Amounts& resources, double multiplier) {
    if (!isShow) return;
    // The placeholder only ever shows as locked, so it needs no numbers of its own.
    if (!empty) empty = std::make_unique<TypeFloor>(PLACEHOLDER_INDEX, false, false, false);
    // One placeholder serves all rows past the types and is handed out as a mutable pointer, so it
    // is closed again before each redraw.
    empty->isOpen = false;
    for (int i = 0; i < ROWS; ++i) {
        bool real = i < int(types.size());
        TypeFloor* type = real ? types[size_t(i)] : empty.get();
        items[size_t(i)]->UpdateType(type, resources, real ? ContentOf(i) : RowContent{}, multiplier, looks,
                                     IsPartiallyOpen(i, types));
    }
}

void BuildMenu::UpdateCanBuy(const Amounts& resources, const Types& types) {
    for (int i = 0; i < ROWS; ++i) UpdateCanBuy(i, resources, types);
}

void BuildMenu::UpdateCanBuy(int index, const Amounts& resources, const Types& types) {
    if (!isShow || index < 0 || index >= ROWS) return;
    items[size_t(index)]->UpdateCanBuild(looks, resources, IsPartiallyOpen(index, types));
}

void BuildMenu::UpdateCanUnlock(int index) {
    if (!isShow || index < 0 || index >= ROWS) return;
    items[size_t(index)]->UpdateCanUnlock(looks);
}

}  // namespace game
