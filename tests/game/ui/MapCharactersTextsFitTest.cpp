// The map's and the characters menu's texts as the game writes them, in each of the nine
// languages: the milestones' and planets' names with their floor counts, the planet buttons'
// captions and the Moon's price, every character's name and its description at a high level, must
// fit their boxes (the panel check measures only each text's sample).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/CharacterTile.h"
#include "game/ui/CharactersMenu.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/Map.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UiCamera.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/game/ui/PanelOverflows.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

// The loop casts 0 to 8 to Localization::Lang, so the enum's values must run from 0 without gaps;
// a language added there needs this number raised, or it goes unmeasured.
constexpr int LANGUAGES = 9;

// Starts from the plain interface fixture rather than the one with a ready display, because the
// test builds a fresh display for each language.
class MapCharactersTextsFitTest : public HudFixture {
protected:
    MapCharactersTextsFitTest() {
        InterfaceSprites::Load();
        engine::UiCamera::Create(scene);
        engine::GameObject* object = scene.CreateObject("Game");
        // Kept inactive so that the controller does not load a save from the disk; the test hands
        // it one through LoadGame.
        object->SetActive(false);
        game = object->AddComponent<GameController>();
        Controller::game = game;
        Controller::resources = &data;
        Controller::localization = &localization;  // the game data's own table is not loaded
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
    }
    // Clears the pointers this fixture and its test set, before the members they point to are
    // gone; the base class resets the localization.
    ~MapCharactersTextsFitTest() override {
        Controller::game = nullptr;
        Controller::ui = nullptr;
        Controller::resources = nullptr;
        InterfaceSprites::Clear();
        engine::SpriteAtlas::ClearRegistry();
    }

    // The game data's characters named in the loaded language, each owned at level 10.
    void ReadCharacters() {
        // Called once per language, so both lists are emptied first; otherwise the characters of
        // earlier languages would stay in the menu.
        data.characters.clear();
        levels->characters.clear();
        const auto json = engine::Resources::LoadJson("characters");
        for (const auto& [name, entry] : json.at("characters").items()) {
            auto info = std::make_shared<CharacterInfo>();
            info->name = name;
            info->floor = entry.at("floor").get<int>();
            // The file stores the bonus as a number that is cast directly, so the order of
            // CharacterBoost's values is part of the data format.
            info->bonus = static_cast<CharacterBoost>(entry.at("bonus").get<int>());
            info->rank = entry.at("rank").get<int>();
            info->mesh = entry.at("mesh").get<std::string>();
            // Name and description are read from the current table, so the language has to be
            // loaded before this method runs.
            info->displayedName = localization.GetCharacterDisplayedName(name);
            info->description = localization.GetCharacterDescription(name);
            data.characters.push_back(info);
            // The level controller's entry shares the same info object as the game data's list.
            // Level 10 stands for a well-raised character, whose description carries larger
            // numbers.
            levels->characters.push_back({ManagedInt(10), info});
        }
    }

    std::vector<std::string> Overflows(engine::GameObject& panel, const std::string& where) {
        // Frames is a protected member, so the free helper receives it wrapped in a callable to
        // run a frame when it needs one.
        return PanelOverflows(panel, where, [this] { Frames(1); });
    }

    ResourcesController data;
    FakeAnalytics analytics;
    GameController* game = nullptr;
    LevelsController* levels = nullptr;
};

TEST_F(MapCharactersTextsFitTest, TheMapsAndTheCharactersTextsInEveryLanguageFitTheirBoxes) {
    std::vector<std::string> faults;
    // Faults are gathered instead of asserted one by one, so a single run reports each text that
    // does not fit, in whichever language.
    auto add = [&faults](const std::vector<std::string>& found) { faults.insert(faults.end(), found.begin(), found.end()); };
    for (int i = 0; i < LANGUAGES; ++i) {
        auto lang = static_cast<Localization::Lang>(i);
        const char* language = Localization::FileName(lang);
        // The order matters: the table first, then the characters named from it, then the display
        // built with both in place.
        localization.LoadTable(lang, engine::Resources::LoadJson(std::string("Localizations/") + language));
        ReadCharacters();
        engine::GameObject* object = scene.CreateObject(std::string("Hud ") + language);
        auto* hud = object->AddComponent<HeadsUpDisplay>();
        engine::GameObject* canvas = scene.CreateObject("Canvas", canvasObject);
        hud->Build(*canvas);
        // The new display must be the current one before LoadGame and the button calls below.
        Controller::ui = hud;
        Frames(1);

        SettingsV2 save;
        // Only the Earth is in the save, so the Moon is still to be bought and its button can
        // carry the price.
        save.locations.push_back(GameController::CreateEmptyLocation(GameController::EARTH));
        save.locations[0].floorsHistory.resize(1000);
        game->LoadGame(save);
        hud->MarkMapLocation(0);
        // Set after the save is loaded and the location marked, so the price caption is what gets
        // measured. The button is disabled here, but it is the caption's width that counts.
        hud->ShowMoonButton("<sprite=0>" + Extensions::ToKMB(LevelsController::MoonPrice), false,
                            UIController::MapButtonSprite::BLUE);
        hud->GetMap().Show();
        // Measures from the parent of the map's own object, so texts placed beside it under that
        // parent are covered too.
        engine::GameObject& map = *hud->GetMap().GetGameObject().Parent();
        add(Overflows(map, std::string(language) + " map on the Earth"));
        // The planets' captions depend on where the player is, so the map is measured a second
        // time with the Moon marked.
        hud->ShowMoonButton(localization.PLAY, true, UIController::MapButtonSprite::GREEN);
        hud->MarkMapLocation(1);
        add(Overflows(map, std::string(language) + " map on the Moon"));

        // The map is still open at this point, so the button is invoked directly; a tap on the
        // screen could land on the map instead.
        hud->Root().Find("SafeArea/MenuButtons/Characters")->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
        CharactersMenu& menu = hud->Characters();
        for (const auto& tile : menu.Tiles()) {
            // Selecting a tile puts that character's texts into the menu, so the whole menu is
            // measured again for each one, with the name in the report.
            tile.tile->GetComponent<engine::Button>()->onClick.Invoke();
            add(Overflows(menu.GetGameObject(), std::string(language) + " characters menu, " + tile.info->name));
        }
        // This language's display and canvas are removed before the next ones are built, so
        // displays do not pile up in the scene.
        scene.Destroy(object);
        scene.Destroy(canvas);
        Frames(1);
    }
    // Joins the faults into one message, one per line, so the single check below shows them
    // together.
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << all;
}

}  // namespace
}  // namespace game
