// Where the upgrade menu's parts are in its panel ("upgrades_menu").
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/ClickAndHold.h"
#include "game/ui/FloorTypeUpgrades.h"
#include "game/ui/MenuParts.h"

namespace game {

namespace {

// The order of the entries matters, as they are picked by index: selected before unselected for
// tabs; upgrade, evolve, not covered for the button; covered before not covered for its text;
// upgrade before evolve for the bar.
void AddLooks(FloorTypeUpgrades& menu, const engine::PanelContext& context) {
    menu.buttonBackgroundTints = {engine::Color::Parse("#FFD84D"), engine::Color::Parse("#8FA3BF")};
    menu.upgradeButtonStates = {MenuSprite(context, "ui/button_green"), MenuSprite(context, "ui/button_purple"),
                                MenuSprite(context, "ui/button_grey")};
    menu.upgradeTextColorStates = {engine::Color::White(), engine::Color::Parse("#F1F3F6")};
    menu.progressSprites = {MenuSprite(context, "menus/bar_blue"), MenuSprite(context, "menus/bar_purple")};
}

}  // namespace

// Only wires the parts: the tabs and previews come with Populate, and mainMaterial is not set here
// but directly or through UpdateBlocksMaterials.
FloorTypeUpgrades* FloorTypeUpgrades::AddTo(engine::GameObject& panel, engine::GameObject& tab,
                                            const engine::PanelContext& context) {
    auto* menu = panel.AddComponent<FloorTypeUpgrades>();
    // Only the address is kept, and Populate copies the template later, so the tab object must
    // still exist then.
    menu->tabTemplate = &tab;
    AddLooks(*menu, context);
    menu->close = &MenuPart<engine::Button>(panel, "Panel/Close");
    menu->content = &MenuPart<engine::RectTransform>(panel, "Panel/Tabs/Content");
    menu->name = &MenuPart<engine::Text>(panel, "Panel/Header/Name");
    menu->level = &MenuPart<engine::Text>(panel, "Panel/Level");
    menu->currentTier = &MenuPart<engine::Text>(panel, "Panel/Tiers/Current/Name");
    menu->nextTier = &MenuPart<engine::Text>(panel, "Panel/Tiers/Next/Name");
    menu->nextTierLevel = &MenuPart<engine::Text>(panel, "Panel/Tiers/Next/Level");
    menu->previewCurrent = &MenuPart<engine::UiImage>(panel, "Panel/Tiers/Current/Preview");
    menu->previewNext = &MenuPart<engine::UiImage>(panel, "Panel/Tiers/Next/Preview");
    menu->progress = &MenuPart<engine::UiImage>(panel, "Panel/Progress/Fill");
    const char* rows[] = {"Requires", "Produces", "Speed", "Income"};
    // These hold the addresses of the menu's own pointers, so the loop below can set the members.
    // All three arrays must keep the same row order.
    engine::Text** values[] = {&menu->requiresText, &menu->produces, &menu->speed, &menu->income};
    engine::Text** labels[] = {&menu->requiresLabel, &menu->producesLabel, &menu->speedLabel, &menu->incomeLabel};
    // For i = 0 the paths are "Panel/Values/Requires/Value" and "Panel/Values/Requires/Label",
    // which go to requiresText and requiresLabel.
    for (int i = 0; i < 4; ++i) {
        std::string row = std::string("Panel/Values/") + rows[i];
        *values[i] = &MenuPart<engine::Text>(panel, row + "/Value");
        *labels[i] = &MenuPart<engine::Text>(panel, row + "/Label");
    }
    // The button and its hold repeats come with the panel; the punch and refusal are the game's.
    menu->upgrade = MenuPart<engine::Button>(panel, "Panel/Upgrade").GetGameObject().AddComponent<ClickAndHold>();
    // The image sits on the same object as the button, so changing its sprite changes the button's
    // look; the caption is a child.
    menu->upgradeImage = &MenuPart<engine::UiImage>(panel, "Panel/Upgrade");
    menu->upgradeText = &MenuPart<engine::Text>(panel, "Panel/Upgrade/Label");
    return menu;
}

}  // namespace game
