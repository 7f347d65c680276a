// The menus side of the heads-up display: the bottom bar's build and upgrades buttons, the build
// menu and the upgrade menu they open, and the level controller's refreshes handed on to them.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/scene/AmbientMusic.h"
#include "game/scene/SoundController.h"
#include "game/services/Analytics.h"
#include "game/services/Vibration.h"
#include "game/ui/BuildMenu.h"
#include "game/ui/FloorTypeUpgrades.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/Loading.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MenuParts.h"

namespace game {

namespace {

int FloorsCount() { return Controller::levels ? Controller::levels->levelsCount : 0; }

}  // namespace

// The menus stand over the screen's controls and under the toasts and popups, so a shortfall toast
// shows over the build menu; each brings its own dimmer.
void HeadsUpDisplay::BindMenus(engine::GameObject& hud) {
    engine::Scene& scene = GetScene();
    engine::PanelContext context = InterfacePanels::Context();
    int place = MenuPart<engine::RectTransform>(hud, "SafeArea").GetGameObject().SiblingIndex() + 1;

    buildPanel = InterfacePanels::Build(scene, "build_menu", &hud);
    buildPanel->SetSiblingIndex(place);
    buildMenu = BuildMenu::AddTo(*buildPanel, *InterfacePanels::Template(scene, "build_menu_row"), context);
    MenuPart<engine::Button>(*buildPanel, "Panel/Close").onClick.AddListener([this] { CloseBuildMenu(); });

    upgradesPanel = InterfacePanels::Build(scene, "upgrades_menu", &hud);
    upgradesPanel->SetSiblingIndex(place + 1);
    floorTypesUpgrades = FloorTypeUpgrades::AddTo(*upgradesPanel, *InterfacePanels::Template(scene, "upgrades_tab"), context);
    BindMap(hud, place + 2);
    BindCharacters(hud);

    addNewFloor = &MenuPart<engine::Button>(hud, "SafeArea/Bottom/Build");
    addNewFloor->onClick.AddListener([this] { OpenBuildMenu(); });
    upgrades = &MenuPart<engine::Button>(hud, "SafeArea/Bottom/Upgrades");
    upgrades->onClick.AddListener([this] { OpenUpgrades(); });
}

void HeadsUpDisplay::UseFloorPreviews(const FloorPreviews* previews) { buildMenu->previews = previews; }

void HeadsUpDisplay::OpenBuildMenu() {
    if (buildPanel->ActiveSelf()) return;
    buildPanel->SetActive(true);
    if (Controller::sound) Controller::sound->PlayOpenMenu();
    if (Controller::ambient) Controller::ambient->TurnDown();
    Analytics::OpenBuildMenu(FloorsCount());
}

void HeadsUpDisplay::CloseBuildMenu() {
    buildPanel->SetActive(false);
    if (Controller::sound) Controller::sound->PlayCloseMenu();
    if (Controller::ambient) Controller::ambient->TurnUp();
    Vibration::Close();
}

// The upgrade menu takes the bottom bar's and the strip's place while it is open; its own close
// gives them back (see UpdateMenus).
void HeadsUpDisplay::OpenUpgrades() {
    if (upgradesPanel->ActiveSelf() || !Controller::levels) return;
    if (!floorTypesUpgrades->IsPopulated()) Controller::levels->OpenedBuildMenu();
    SetMenuCoveredControls(false);
    floorTypesUpgrades->Show(Controller::levels->GetFirstShowFloorType());
    Analytics::OpenUpgradesMenu(FloorsCount());
}

void HeadsUpDisplay::SetMenuCoveredControls(bool shown) {
    bottom->GetGameObject().SetActive(shown);
    queueBack->SetActive(shown);
    floorsQueue->GetGameObject().SetActive(shown);
}

void HeadsUpDisplay::UpdateMenus(const Types& types, const Amounts& amounts, double multiplier) {
    buildMenu->UpdateTypes(types, amounts, multiplier);
    if (floorTypesUpgrades->IsPopulated()) {
        floorTypesUpgrades->UpdateTypes(types);
        return;
    }
    floorTypesUpgrades->Populate(types, [this] { SetMenuCoveredControls(true); });
}

void HeadsUpDisplay::UpdateCanUpgrade() { floorTypesUpgrades->UpdateCanUpgrade(); }

void HeadsUpDisplay::UpdateBlocksMaterial(const std::shared_ptr<engine::Material>& material) {
    floorTypesUpgrades->UpdateBlocksMaterials(material);
    loading->SetMaterial(material);
}

bool HeadsUpDisplay::AreMenusShown() const {
    return buildPanel->ActiveSelf() || upgradesPanel->ActiveSelf() || IsMapShown();
}

}  // namespace game
