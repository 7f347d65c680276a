/*
 * Runs the upgrade menu: its tabs, its selection, its opening and closing, and the two turning
 * preview blocks. Populate builds the tabs and the preview rig, and UpdateTypes then refreshes
 * them. Selecting a type passes it to Fill, which writes the figures and hands new block kinds
 * back through SetPreviews. selectedIndex ties these together: it is -1 while nothing is selected,
 * and the refreshes and the upgrade button check it first.
 */
#include "game/ui/FloorTypeUpgrades.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/AmbientMusic.h"
#include "game/scene/SoundController.h"
#include "game/services/Vibration.h"
#include "game/ui/BlockPreview.h"
#include "game/ui/ClickAndHold.h"
#include "game/ui/FloorTypeRectangle.h"
#include "game/ui/InterfaceSprites.h"

namespace game {
namespace {

// The preview rig stands far below the building, out of every other camera's way.
constexpr glm::vec3 RIG_PLACE{0, -1000, 0};
constexpr glm::vec3 RIG_TURN{-50, -50, 0};

}  // namespace

// Both are defined here, where BlockPreview is a complete type, because the unique_ptr members
// cannot delete a type that is only declared.
FloorTypeUpgrades::FloorTypeUpgrades() = default;
FloorTypeUpgrades::~FloorTypeUpgrades() = default;

void FloorTypeUpgrades::Start() {
    close->onClick.AddListener([this] { Close(); });
    upgrade->onHold.AddListener([this] {
        if (Controller::levels && selectedIndex >= 0) Controller::levels->ClickUpgrade(selectedIndex);
    });
    Localize();
}

void FloorTypeUpgrades::Localize() {
    const Localization& words = *Controller::localization;
    requiresLabel->SetText(words["requires"]);
    producesLabel->SetText(words["produces"]);
    speedLabel->SetText(words["speed"]);
    incomeLabel->SetText(words["income"]);
}

// Call it once: it appends tabs and listeners and creates a rig without removing earlier ones.
void FloorTypeUpgrades::Populate(const Types& floorTypes, std::function<void()> onClose) {
    types = floorTypes;
    step = 0;
    if (onClose) close->onClick.AddListener(std::move(onClose));
    const Localization& words = *Controller::localization;
    float width = 0;
    for (int i = 0; i < int(types.size()); ++i) {
        engine::GameObject* tab = GetScene().Instantiate(*tabTemplate, &content->GetGameObject());
        tab->SetName("Tab" + std::to_string(i));
        auto* rect = tab->GetComponent<engine::RectTransform>();
        // The first copy sets the spacing for the whole row. With a tab 100 wide the step is 115,
        // so the tabs are placed at x 50, 165, 280 and so on.
        if (i == 0) {
            width = rect->SizeDelta().x;
            step = width + DELTA_X;
        }
        rect->SetAnchoredPosition({width / 2 + step * float(i), TAB_Y});
        FloorTypeRectangle* button = FloorTypeRectangle::AddTo(*tab);
        button->Init(words.GetTypeName(i, true), InterfaceSprites::Floor(i).medium, buttonBackgroundTints,
                     [this, i] { Select(i); });
        buttons.push_back(button);
    }
    LayOutTabs();
    MakeRig();
}

// Tabs are matched to types by index, so the order must stay the one Populate was given.
void FloorTypeUpgrades::UpdateTypes(const Types& floorTypes) {
    types = floorTypes;
    LayOutTabs();
    if (selectedIndex >= 0) Fill(*types[size_t(selectedIndex)]);
}

// Hidden tabs leave their places empty, since positions are fixed by index; the width therefore
// fits the row when the open types come first. Each type that has a tab must be non-null here.
void FloorTypeUpgrades::LayOutTabs() {
    int open = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        bool shown = types[i]->isOpen;
        buttons[i]->GetGameObject().SetActive(shown);
        open += shown;
    }
    // The last tab has no gap after it: with tabs 100 wide, three open ones need 3 * 115 - 15 =
    // 330.
    content->SetSizeDelta({step * float(open) - DELTA_X, content->SizeDelta().y});
}

// The rig stays switched off until Show, so the previews take the material known now and
// UpdateBlocksMaterials passes on later ones.
void FloorTypeUpgrades::MakeRig() {
    parent = GetScene().CreateObject("UpgradesBlocks");
    parent->GetTransform().SetPosition(RIG_PLACE);
    currentBlock = std::make_unique<BlockPreview>(*parent, -PREVIEW_X, CURRENT_SPIN, mainMaterial);
    nextBlock = std::make_unique<BlockPreview>(*parent, PREVIEW_X, NEXT_SPIN, mainMaterial);
    previewCurrent->renderTexture = currentBlock->Texture();
    previewNext->renderTexture = nextBlock->Texture();
    parent->SetActive(false);
    parent->GetTransform().SetLocalEulerAngles(RIG_TURN);
}

// The type must not be null. From the first Show on, isChanging lets Update turn and change the
// blocks.
void FloorTypeUpgrades::Show(TypeFloor* min) {
    GetGameObject().SetActive(true);
    isChanging = true;
    Select(min->index);
    if (Controller::sound) Controller::sound->PlayOpenMenu();
    if (Controller::ambient) Controller::ambient->TurnDown();
    if (parent) parent->SetActive(true);
}

void FloorTypeUpgrades::Close() {
    if (Controller::sound) Controller::sound->PlayCloseMenu();
    if (Controller::ambient) Controller::ambient->TurnUp();
    // With no selection, UpdateTypes skips Fill and a change of coins leaves the button alone
    // until the next Show.
    selectedIndex = -1;
    Vibration::Close();
    if (parent) parent->SetActive(false);
    GetGameObject().SetActive(false);
}

// Runs for a tapped tab and for Show alike, so opening the menu vibrates too. The index is stored
// before Fill because the button's redraw reads it.
void FloorTypeUpgrades::Select(int index) {
    selectedIndex = index;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (int(i) == index) {
            buttons[i]->Select();
        } else {
            buttons[i]->Deselect();
        }
    }
    if (index >= 0 && index < int(types.size()) && types[size_t(index)]) Fill(*types[size_t(index)]);
    Vibration::SelectFloorType();
}

void FloorTypeUpgrades::Update() {
    if (!isChanging) return;
    float deltaTime = engine::Time::DeltaTime();
    timeToNextChange -= deltaTime;
    // The period restarts in full, without carrying over the overshoot. SetPreviews leaves this
    // timer running, so the first block of a new selection can give way sooner than CHANGE_PERIOD.
    if (timeToNextChange < 0) {
        timeToNextChange = CHANGE_PERIOD;
        ChangeBlocks();
    }
    if (currentBlock) currentBlock->Turn(deltaTime);
    if (nextBlock) nextBlock->Turn(deltaTime);
}

void FloorTypeUpgrades::SetPreviews(std::vector<std::string> current, std::vector<std::string> next) {
    // MakeRig creates both previews together, so checking one is enough.
    if (!currentBlock) return;
    currentBlock->SetKinds(std::move(current));
    nextBlock->SetKinds(std::move(next));
    ChangeBlocks();
}

void FloorTypeUpgrades::ChangeBlocks() {
    if (!currentBlock) return;
    currentBlock->Change();
    nextBlock->Change();
}

void FloorTypeUpgrades::UpdateBlocksMaterials(std::shared_ptr<engine::Material> material) {
    // Kept even before the rig exists, because MakeRig builds the previews with it.
    mainMaterial = material;
    if (!currentBlock) return;
    currentBlock->SetMaterial(material);
    nextBlock->SetMaterial(std::move(material));
}

}  // namespace game
