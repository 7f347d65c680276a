// The map screen on the real heads-up display: its markers built from the save, the path filled
// with the player's progress over both locations, the planet buttons the locations set and what a
// tap on them asks of the game controller, the slide in and out, the alert badge and the button's
// place once the height bar is gone.
#include <optional>
#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/ui/CurveMesh.h"
#include "game/ui/Map.h"
#include "game/ui/MapMilestoneItem.h"
#include "game/ui/MapPlanetItem.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MilestoneIcons.h"
#include "engine/core/Input.h"
#include "engine/ui/ScrollView.h"
#include "tests/game/ui/HudDisplayFixture.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

class MapTest : public HudDisplayFixture {
protected:
    MapTest() {
        // Off, so that it does not load the disk's save when the scene starts.
        engine::GameObject* object = scene.CreateObject("Game");
        object->SetActive(false);
        game = object->AddComponent<GameController>();
        Controller::game = game;
        Controller::ui = hud;
    }
    ~MapTest() override {
        Controller::game = nullptr;
        Controller::ui = nullptr;
    }

    // A save with the Earth's floors and, when given, the Moon's, open on `last`.
    void Load(int earthFloors, std::optional<int> moonFloors = std::nullopt, int last = 0) {
        SettingsV2 save;
        save.locations.push_back(GameController::CreateEmptyLocation(GameController::EARTH));
        save.locations[0].floorsHistory.resize(static_cast<size_t>(earthFloors));
        if (moonFloors) {
            save.locations.push_back(GameController::CreateEmptyLocation(GameController::MOON));
            save.locations[1].floorsHistory.resize(static_cast<size_t>(*moonFloors));
        }
        save.lastLocation = last;
        game->LoadGame(save);
        hud->MarkMapLocation(last);
    }
    Map& TheMap() const { return hud->GetMap(); }
    void Open() {
        TheMap().Show();
        Frames(40);
    }
    bool Coloured(int id) const { return TheMap().milestones.at(id)->IsEnabled(); }
    static std::string Shown(const MapPlanetItem& planet) {
        return planet.IsButtonShown() ? "button " + planet.buttonText->GetText() : planet.disabled->GetText();
    }
    float Fill(size_t segment) const { return TheMap().paths.at(segment)->targetOffset; }

    GameController* game = nullptr;
    FakeAnalytics analytics;
};

struct Progress {
    int earth;
    std::optional<int> moon;
    float first, second;
};
void PrintTo(const Progress& p, std::ostream* out) { *out << p.earth << " Earth floors, " << p.moon.value_or(-1) << " Moon"; }

class MapPathFill : public MapTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(MapPathFill, ThePathFillsUpToThePlayersProgressSegmentBySegment) {
    Load(GetParam().earth, GetParam().moon);
    Open();
    ASSERT_EQ(TheMap().paths.size(), 2u);
    EXPECT_NEAR(Fill(0), GetParam().first, 1e-4);
    EXPECT_NEAR(Fill(1), GetParam().second, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Progresses, MapPathFill,
                         ::testing::Values(Progress{0, std::nullopt, 0, 0}, Progress{450, std::nullopt, 0.5465f, 0},
                                           Progress{1000, 150, 1, 0.1785f}, Progress{1000, 700, 1, 0.77575f},
                                           Progress{1200, 1000, 1, 1}));

TEST_F(MapTest, MarkersStandInTheirPlacesAlternatingAndColouredOnlyPastTheirEnd) {
    Load(301, 300);
    Map& map = TheMap();
    ASSERT_EQ(map.milestones.size(), 4u);  // the planets' own milestones (3 and 6) are the Moon and Mars
    auto at = [](engine::Component& marker) { return marker.GetComponent<engine::RectTransform>()->AnchoredPosition(); };
    EXPECT_EQ(at(*map.earth), Map::Spot(0));
    EXPECT_EQ(at(*map.milestones.at(1)), Map::Spot(1));
    EXPECT_EQ(at(*map.milestones.at(2)), Map::Spot(2));
    EXPECT_EQ(at(*map.moon), Map::Spot(3));
    EXPECT_EQ(at(*map.milestones.at(4)), Map::Spot(4));
    EXPECT_EQ(at(*map.milestones.at(5)), Map::Spot(5));
    EXPECT_EQ(at(*map.mars), Map::Spot(6));
    // Right, left, (Moon), left, right: the left variant has its picture on the other side.
    auto iconSide = [](MapMilestoneItem* item) { return item->icon->GetComponent<engine::RectTransform>()->AnchorMin().x; };
    EXPECT_NE(iconSide(map.milestones.at(1)), iconSide(map.milestones.at(2)));
    EXPECT_EQ(iconSide(map.milestones.at(2)), iconSide(map.milestones.at(4)));
    EXPECT_EQ(iconSide(map.milestones.at(1)), iconSide(map.milestones.at(5)));

    EXPECT_TRUE(Coloured(1));   // 301 floors > 300
    EXPECT_FALSE(Coloured(2));
    EXPECT_FALSE(Coloured(4));  // exactly 300 on the Moon: not past it
    EXPECT_EQ(map.milestones.at(1)->text->GetText(), "<size=30><color=#ABECFF>300 floors</color></size>\nClouds");
    EXPECT_EQ(Shown(*map.mars), "Coming soon");
    EXPECT_EQ(map.earth->name->GetText(), "Earth");
}

TEST_F(MapTest, AReachedMilestoneColoursItsMarkerAndAPlanetsMilestoneChangesNothing) {
    Load(0);
    hud->UnlockMapMilestone(3);
    for (int id : {1, 2, 4, 5}) EXPECT_FALSE(Coloured(id)) << id;
    EXPECT_EQ(Shown(*TheMap().moon), "1000 floors");
    hud->UnlockMapMilestone(2);
    EXPECT_TRUE(Coloured(2));
    EXPECT_FALSE(Coloured(1));
    EXPECT_EQ(TheMap().milestones.at(2)->icon->sprite, MilestoneIcons::Medium().at(2));
}

TEST_F(MapTest, AGameLoadedAgainRecoloursTheSameMarkers) {
    Load(0);
    MapMilestoneItem* first = TheMap().milestones.at(1);
    Load(700);
    EXPECT_EQ(TheMap().milestones.at(1), first);
    EXPECT_TRUE(Coloured(1));
    EXPECT_TRUE(Coloured(2));
    EXPECT_EQ(TheMap().content->GetGameObject().ChildCount(), first->GetGameObject().Parent()->ChildCount());
}

struct Width {
    Localization::Lang lang;
    const char* table;
    int milestone;
    float extra;
};
void PrintTo(const Width& w, std::ostream* out) { *out << w.table << " milestone " << w.milestone; }

class MapMarkerWidths : public MapTest, public ::testing::WithParamInterface<Width> {};

TEST_P(MapMarkerWidths, LongNamesWidenTheirMarkerInTheirLanguageOnly) {
    localization.LoadTable(GetParam().lang, engine::Resources::LoadJson(std::string("Localizations/") + GetParam().table));
    Load(0);
    engine::GameObject* plain = InterfacePanels::Template(scene, "map_milestone");
    float base = plain->GetComponent<engine::RectTransform>()->SizeDelta().x;
    for (int id : {1, 2, 4, 5}) {
        float expected = base + (id == GetParam().milestone ? GetParam().extra : 0);
        EXPECT_EQ(TheMap().milestones.at(id)->GetComponent<engine::RectTransform>()->SizeDelta().x, expected) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MapMarkerWidths,
                         ::testing::Values(Width{Localization::Lang::POLISH, "polish", 4, 30},
                                           Width{Localization::Lang::ITALIAN, "italian", 4, 30},
                                           Width{Localization::Lang::FRENCH, "french", 4, 70},
                                           Width{Localization::Lang::INDONESIAN, "indonesian", 2, 30},
                                           Width{Localization::Lang::ENGLISH, "english", 0, 0}));

TEST_F(MapTest, OnTheEarthTheMoonButtonBuysWhenAffordableAndPlaysOnceBought) {
    Load(1000);
    Map& map = TheMap();
    EXPECT_EQ(Shown(*map.earth), "You are here");
    hud->ShowMoonButton("<sprite=0>1000Qd", false, UIController::MapButtonSprite::BLUE);
    EXPECT_EQ(Shown(*map.moon), "button <sprite=0>1000Qd");
    EXPECT_FALSE(map.moon->button->interactable);
    EXPECT_EQ(map.moon->button->GetComponent<engine::UiImage>()->sprite, map.moon->buttonSprites[2]);
    hud->ShowMoonButton("<sprite=0>1000Qd", true, UIController::MapButtonSprite::BLUE);
    EXPECT_TRUE(map.moon->button->interactable);
    EXPECT_EQ(map.moon->button->GetComponent<engine::UiImage>()->sprite, map.moon->buttonSprites[0]);

    // Without a level controller the purchase cannot happen: the press stays on the Earth.
    Open();
    map.moon->button->onClick.Invoke();
    EXPECT_EQ(game->LocationIndex(), GameController::EARTH);
    EXPECT_TRUE(map.GetGameObject().ActiveSelf());

    game->UnlockMoon();
    hud->ShowMoonButton("Play", true, UIController::MapButtonSprite::GREEN);
    EXPECT_EQ(map.moon->button->GetComponent<engine::UiImage>()->sprite, map.moon->buttonSprites[1]);
    map.moon->button->onClick.Invoke();
    EXPECT_EQ(game->LocationIndex(), GameController::MOON);
    EXPECT_FALSE(map.GetGameObject().ActiveSelf()) << "a location change closes the map at once";
}

TEST_F(MapTest, OnTheMoonTheEarthsGreenButtonTakesThePlayerBack) {
    Load(1000, 20, GameController::MOON);
    Map& map = TheMap();
    EXPECT_EQ(Shown(*map.moon), "You are here");
    EXPECT_EQ(Shown(*map.earth), "button Play");
    EXPECT_EQ(map.earth->button->GetComponent<engine::UiImage>()->sprite, map.earth->buttonSprites[1]);
    Open();
    // The map opens at the Moon, in the middle of the screen.
    const engine::UiRect screen = map.scroll->GetComponent<engine::RectTransform>()->ScreenRect();
    const glm::vec2 moon = map.moon->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    EXPECT_NEAR(moon.y, screen.Center().y, screen.size.y * 0.1f) << "the Moon in the middle of the screen";
    // A finger pulls the map up to its foot: the Earth's button under its picture comes on the
    // screen, and a tap takes the player back.
    const glm::vec2 from = screen.Center() - glm::vec2(0, screen.size.y * 0.3f);
    engine::Input::PointerDown(0, from);
    for (int i = 1; i <= 10; ++i) {
        engine::Input::PointerMove(0, from + glm::vec2(0, screen.size.y * 0.06f * static_cast<float>(i)));
        Frames(1);
    }
    Up(from + glm::vec2(0, screen.size.y * 0.6f));
    Frames(60);
    engine::UiRect button = map.earth->button->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(button.min.y, 0) << "the whole button is inside the screen";
    Tap(button.Center());
    EXPECT_EQ(game->LocationIndex(), GameController::EARTH);
    EXPECT_FALSE(map.GetGameObject().ActiveSelf());
}

TEST_F(MapTest, TheButtonSlidesTheMapInAndATapOnItsBackgroundSlidesItOut) {
    Load(450);
    engine::Button& button = *hud->Root().Find("SafeArea/GlobalProgress/MapButton")->GetComponent<engine::Button>();
    button.onClick.Invoke();
    EXPECT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events.at(0).rfind("map_button_click", 0), 0u);
    auto* rect = TheMap().GetComponent<engine::RectTransform>();
    EXPECT_TRUE(hud->AreUpgradesOrMapOrBuildMenusShown());
    Frames(1);
    EXPECT_LT(rect->AnchoredPosition().x, -800);
    Frames(40);  // 0.3 s in, then the close sign fades in
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(TheMap().close->alpha, 1);

    TheMap().backField->onClick.Invoke();
    Frames(10);
    EXPECT_TRUE(TheMap().GetGameObject().ActiveSelf()) << "still sliding out";
    Frames(30);
    EXPECT_FALSE(TheMap().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, Map::HIDDEN_X);
    Frames(40);  // the screen's controls' slide back
    EXPECT_FALSE(hud->AreUpgradesOrMapOrBuildMenusShown());
}

// Docked on the height bar, the map button leaves the screen with the bar when the screen's
// controls go away (the scroll view, a held finger), on a narrow screen and on wide ones.
TEST_F(MapTest, TheHeightBarTakesItsMapButtonWhollyOffTheScreen) {
    Load(0);
    engine::GameObject& bar = *hud->Root().Find("SafeArea/GlobalProgress");
    engine::GameObject& button = *bar.Find("MapButton");
    auto right = [](const engine::GameObject& part) {
        return part.GetComponent<engine::RectTransform>()->ScreenRect().Max().x;
    };
    // Frames laid out for the screen, as the render step lays them out before it draws.
    auto framesOn = [this](glm::ivec2 screen, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Canvas::RebuildAll(scene, screen.x, screen.y);
            Frames(1);
        }
        engine::Canvas::RebuildAll(scene, screen.x, screen.y);
    };
    for (glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(1440, 3200)}) {
        SCOPED_TRACE(screen.x);
        hud->ShowScreenUI(false);
        framesOn(screen, 60);
        ASSERT_GT(right(button), 0.0f) << "in sight while the bar shows";
        hud->HideScreenUI(false);
        framesOn(screen, 60);
        EXPECT_LE(right(bar), 0.0f);
        EXPECT_LE(right(button), 0.0f);
    }
}

TEST_F(MapTest, TheAlertBadgeFollowsTheCallsAndTheButtonOutlivesTheHeightBar) {
    Load(0);
    engine::GameObject& button = *hud->Root().Find("SafeArea/GlobalProgress/MapButton");
    engine::GameObject& alert = *button.Find("Alert");
    EXPECT_FALSE(alert.ActiveSelf());
    hud->ShowMapAlert();
    EXPECT_TRUE(alert.ActiveSelf());
    hud->HideMapAlert();
    EXPECT_FALSE(alert.ActiveSelf());

    hud->HideGlobalProgress();
    EXPECT_EQ(button.Parent(), hud->Root().Find("SafeArea"));
    EXPECT_EQ(button.SiblingIndex(), 2);
    EXPECT_EQ(button.GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(48, 700));
    // Standing alone it slides with the screen's controls, wholly off the screen with its badge.
    hud->ShowMapAlert();
    hud->HideScreenUI(false);
    Frames(40);
    for (const engine::GameObject* part : {&button, &alert}) {
        EXPECT_LE(part->GetComponent<engine::RectTransform>()->ScreenRect().Max().x, 0.0f) << part->Name();
    }
    hud->ShowScreenUI(false);
    Frames(40);
    EXPECT_FLOAT_EQ(button.GetComponent<engine::RectTransform>()->AnchoredPosition().x, 48);
}

}  // namespace
}  // namespace game
