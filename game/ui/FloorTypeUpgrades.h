#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Material;
struct PanelContext;
class RectTransform;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class BlockPreview;
class ClickAndHold;
class FloorTypeRectangle;
class TypeFloor;

// The upgrade menu: a row of tabs, one per open floor type, and for the selected type its level
// and tiers, what one floor requires and produces, its hold speed and income, each with the gain
// the next step brings, a bar of the steps done in the tier, two turning blocks of the current and
// the next tier, and the upgrade button (an evolve at the tier's last step) with the step's price.
// The button repeats while held; every step goes to the level controller, which pays, applies and
// refreshes the menu.
class FloorTypeUpgrades : public engine::Component {
public:
    using Types = std::array<TypeFloor*, 8>;
    static constexpr float DELTA_X = 15;       // between tabs
    static constexpr float TAB_Y = 115;
    static constexpr float PROGRESS_WIDTH = 395;
    static constexpr float CHANGE_PERIOD = 2;  // seconds between preview blocks
    static constexpr float CURRENT_SPIN = 120;
    static constexpr float NEXT_SPIN = 180;
    static constexpr float PREVIEW_X = 5;      // the preview cameras stand this far either side
    static constexpr const char* EVOLVE_TINT = "#C354DE";
    static constexpr const char* UPGRADE_TINT = "#2565F4";

    // Set by the scene.
    engine::GameObject* tabTemplate = nullptr;
    engine::Button* close = nullptr;
    std::array<engine::Color, 2> buttonBackgroundTints{engine::Color::White(), engine::Color::White()};
    engine::Text *name = nullptr, *level = nullptr, *currentTier = nullptr, *nextTier = nullptr, *nextTierLevel = nullptr;
    engine::Text *requiresText = nullptr, *produces = nullptr, *speed = nullptr, *income = nullptr;
    engine::Text *requiresLabel = nullptr, *producesLabel = nullptr, *speedLabel = nullptr, *incomeLabel = nullptr;
    ClickAndHold* upgrade = nullptr;
    engine::Text* upgradeText = nullptr;
    engine::UiImage* upgradeImage = nullptr;
    engine::UiImage* progress = nullptr;
    engine::UiImage* previewCurrent = nullptr;
    engine::UiImage* previewNext = nullptr;
    std::array<std::shared_ptr<const engine::Sprite>, 3> upgradeButtonStates;  // upgrade, evolve, not covered
    std::array<engine::Color, 2> upgradeTextColorStates{engine::Color::White(), engine::Color::White()};
    std::array<std::shared_ptr<const engine::Sprite>, 2> progressSprites;  // upgrade steps, evolve next
    std::shared_ptr<engine::Material> mainMaterial;
    engine::RectTransform* content = nullptr;

    FloorTypeUpgrades();
    ~FloorTypeUpgrades() override;

    // Adds the menu to its panel ("upgrades_menu", built switched off), finding its parts by name,
    // with the tabs to be copied from `tab` (an "upgrades_tab" template) and the looks of the menus'
    // art found through `context`; throws naming a missing part or picture.
    static FloorTypeUpgrades* AddTo(engine::GameObject& panel, engine::GameObject& tab, const engine::PanelContext& context);

    // Builds the tabs and the preview blocks on the first floor-type refresh; `onClose` runs with
    // the menu's own closing.
    void Populate(const Types& floorTypes, std::function<void()> onClose);
    // Later refreshes: the open types' tabs, and the selected type again.
    void UpdateTypes(const Types& floorTypes);
    // Redraws the upgrade button after a change of coins.
    void UpdateCanUpgrade();
    // Opens the menu on a type.
    void Show(TypeFloor* min);
    // The preview blocks take the building's block material.
    void UpdateBlocksMaterials(std::shared_ptr<engine::Material> material);
    // Replaces the two previews' kinds and shows their first blocks.
    void SetPreviews(std::vector<std::string> current, std::vector<std::string> next);
    // The captions in the player's language.
    void Localize();

    int SelectedIndex() const { return selectedIndex; }
    bool IsPopulated() const { return !buttons.empty(); }
    FloorTypeRectangle& Tab(int index) const { return *buttons[size_t(index)]; }
    BlockPreview& CurrentPreview() const { return *currentBlock; }
    BlockPreview& NextPreview() const { return *nextBlock; }
    engine::GameObject* Rig() const { return parent; }

    void Start() override;
    void Update() override;

private:
    void Select(int index);
    void Fill(const TypeFloor& type);
    std::string Requires(const TypeFloor& type, const char* tint) const;
    void FillGains(const TypeFloor& type, const char* tint);
    void MakeRig();
    void ChangeBlocks();
    void Close();
    void LayOutTabs();

    std::vector<FloorTypeRectangle*> buttons;
    Types types{};
    engine::GameObject* parent = nullptr;  // the preview rig, shown with the menu
    std::unique_ptr<BlockPreview> currentBlock;
    std::unique_ptr<BlockPreview> nextBlock;
    bool isChanging = false;
    int selectedIndex = -1;
    float timeToNextChange = CHANGE_PERIOD;
    float step = 0;  // a tab's width and the gap
};

}  // namespace game
