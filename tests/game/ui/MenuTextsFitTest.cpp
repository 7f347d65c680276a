// The menus' texts as the game writes them, in each of the nine languages: every floor type's name
// and description, tier names, levels, yields, prices and captions, at the long numbers of a late
// game, must fit their boxes (the panel check measures only each text's sample).
#include <string>
#include <vector>

#include "game/core/TypeFloor.h"
#include "game/foundation/ResourcesController.h"
#include "tests/game/ui/MenuFixture.h"
#include "tests/game/ui/PanelOverflows.h"

namespace game {
namespace {

constexpr int LANGUAGES = 9;

class MenuTextsFitTest : public MenuFixture {
protected:
    MenuTextsFitTest() {
        for (const auto& [tier, name] : localization.Map().tiers.at("earth")) {
            if (tier == "bonus") continue;
            data.allPalettes.order.push_back(tier);
            data.tiersPreview.preview.push_back({tier, {{"cobblestone"}, {}}});
        }
        data.blocks["cobblestone"] = std::make_shared<MeshBlock>();
        Controller::resources = &data;
        levels->ReadArrays(engine::Resources::LoadText("cost_and_profit"));
        levels->FillTypeFloors();
        // A late game: six types open near the top tier, the seventh next to unlock, huge sums.
        for (int i = 0; i < 6; ++i) {
            TypeFloor& type = Type(i);
            type.Open();
            for (int step = 0; step < 88 + i; ++step) type.Pump();
        }
        levels->levelsCount = 700;
        levels->levelsMultiplier = LevelsController::GetMultiplier(700);
        levels->resources.fill(123456789);
        levels->UpdateAll();
        SetPoints(1e15);
    }
    ~MenuTextsFitTest() override { Controller::resources = nullptr; }

    std::vector<std::string> Overflows(engine::GameObject& panel, const std::string& where) {
        return PanelOverflows(panel, where, [this] { Frames(1); });
    }

    ResourcesController data;
};

TEST_F(MenuTextsFitTest, TheMenusTextsInEveryLanguageFitTheirBoxes) {
    std::vector<std::string> faults;
    // Each table read as its own language, so that its number and plural rules apply.
    for (int i = 0; i < LANGUAGES; ++i) {
        auto lang = static_cast<Localization::Lang>(i);
        const char* language = Localization::FileName(lang);
        localization.LoadTable(lang, engine::Resources::LoadJson(std::string("Localizations/") + language));
        MakeBuildMenu();
        MakeUpgrades();
        OpenBuildMenu();
        for (const std::string& fault : Overflows(*buildPanel, std::string(language) + " build menu")) faults.push_back(fault);
        for (int i = 0; i < 6; ++i) {
            ui.upgrades->Show(&Type(i));
            for (const std::string& fault : Overflows(*upgradesPanel, std::string(language) + " upgrades " + std::to_string(i)))
                faults.push_back(fault);
        }
        scene.Destroy(buildPanel);
        scene.Destroy(upgradesPanel);
        scene.Destroy(ui.upgrades->Rig());
        ui.buildMenu = nullptr;
        ui.upgrades = nullptr;
        Frames(1);
    }
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << all;
}

}  // namespace
}  // namespace game
