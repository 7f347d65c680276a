#pragma once

#include <string>

#include "engine/ui/PanelFile.h"
#include "engine/ui/TextStyleFile.h"
#include "game/core/LevelsController.h"
#include "game/ui/BuildMenu.h"
#include "game/ui/FloorTypeUpgrades.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/RecordingUi.h"

namespace game {

// A recording display that hands the level controller's refreshes to the menus, as the heads-up
// display does.
class MenusUi : public RecordingUi {
public:
    BuildMenu* buildMenu = nullptr;
    FloorTypeUpgrades* upgrades = nullptr;

    void UpdateTypes(const Types& types, const Amounts& resources, double multiplier) override {
        RecordingUi::UpdateTypes(types, resources, multiplier);
        if (buildMenu) buildMenu->UpdateTypes(types, resources, multiplier);
        if (!upgrades) return;
        if (upgrades->IsPopulated()) {
            upgrades->UpdateTypes(types);
        } else {
            upgrades->Populate(types, [] {});
        }
    }
    void UpdateCanBuy(const Amounts& resources, const Types& types) override {
        RecordingUi::UpdateCanBuy(resources, types);
        if (buildMenu) buildMenu->UpdateCanBuy(resources, types);
    }
    void UpdateCanBuy(int index, const Amounts& resources, const Types& types) override {
        RecordingUi::UpdateCanBuy(index, resources, types);
        if (buildMenu) buildMenu->UpdateCanBuy(index, resources, types);
    }
    void UpdateNextForUnlock(TypeFloor* type) override {
        RecordingUi::UpdateNextForUnlock(type);
        if (buildMenu && type) buildMenu->UpdateCanUnlock(type->index);
    }
    void UpdateCanUpgrade() override {
        if (upgrades) upgrades->UpdateCanUpgrade();
    }
};

// The interface scene of HudFixture with a level controller on the small test balance table and
// the menus' panels built from their files in English.
class MenuFixture : public HudFixture {
protected:
    MenuFixture() {
        context.text = [this](const std::string& key) -> const std::string* {
            auto found = localization.Map().ui.find(key);
            return found == localization.Map().ui.end() ? nullptr : &found->second;
        };
        context = context.WithDefaults();
        engine::TextStyleFile::RegisterResource(context);
        // Rich text finds its atlases by the names its markup uses.
        for (const char* atlas : {"default", "coin_icon", "resources_icons"}) {
            engine::SpriteAtlas::Register(engine::SpriteAtlas::FromResource(std::string("Sprites/") + atlas));
        }
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(testing::TestCostTable());
        levels->FillTypeFloors();
    }

    // Builds the build menu, switched off until Open.
    BuildMenu& MakeBuildMenu() {
        buildPanel = engine::PanelFile::Load("build_menu").Build(scene, canvasObject, context);
        engine::GameObject* row = engine::PanelFile::Load("build_menu_row").BuildTemplate(scene, context);
        ui.buildMenu = BuildMenu::AddTo(*buildPanel, *row, context);
        return *ui.buildMenu;
    }
    void OpenBuildMenu() {
        buildPanel->SetActive(true);
        Frames(1);
    }
    TypeFloorItem& Row(int i) { return ui.buildMenu->Item(i); }

    // Builds the upgrade menu, switched off; the first floor-type refresh makes its tabs.
    FloorTypeUpgrades& MakeUpgrades() {
        upgradesPanel = engine::PanelFile::Load("upgrades_menu").Build(scene, canvasObject, context);
        engine::GameObject* tab = engine::PanelFile::Load("upgrades_tab").BuildTemplate(scene, context);
        ui.upgrades = FloorTypeUpgrades::AddTo(*upgradesPanel, *tab, context);
        levels->OpenedBuildMenu();
        return *ui.upgrades;
    }
    TypeFloor& Type(int i) { return levels->Type(i); }
    // Coins and resources as the game changes them, with every refresh it sends.
    void SetPoints(double points) {
        levels->points = points;
        levels->PointsChanged();
    }

    engine::PanelContext context;
    MenusUi ui;
    FakeAnalytics analytics;
    LevelsController* levels = nullptr;
    engine::GameObject* buildPanel = nullptr;
    engine::GameObject* upgradesPanel = nullptr;
};

}  // namespace game
