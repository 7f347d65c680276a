// The characters menu on the real heads-up display: the grid laid out from the game data's
// characters, ownership and levels from the level controller at every opening, the selection kept
// across openings, the detail's rank, description and dressed figure, and the menu's turn in the
// modal popup queue.
#include <memory>

#include <glm/geometric.hpp>
#include <string>

#include "app/CharacterModels.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/CharacterTile.h"
#include "game/ui/CharactersMenu.h"
#include "tests/game/ui/HudDisplayFixture.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeSkins.h"

namespace game {
namespace {

// Five characters in the game data, of which the player owns number 0 at level 3 and number 3 at
// level 1. Numbers 1 and 3 are cats, the others people, so the tests can pair owned and not owned
// with either figure. Tests work through the display's own button and the tiles' click handlers,
// then read the menu and the fakes.
class CharactersMenuTest : public HudDisplayFixture {
protected:
    CharactersMenuTest() {
        // The third argument is the rank the detail shows: 0, 1, 3, 2 and 1 in tile order.
        data.characters = {MenuCharacter("farmer", "farmer", 0, 1), MenuCharacter("ginger_cat", "cat", 1, -1),
                           MenuCharacter("banker", "banker", 3, 7), MenuCharacter("black_cat", "cat", 2, -1),
                           MenuCharacter("chef", "chef", 1, 3)};
        Controller::resources = &data;
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        Own(0, 3);
        Own(3, 1);
        hud->SetCharacterFigures(app::CharacterModels::Figure(scene, "human", nullptr),
                                 app::CharacterModels::Figure(scene, "cat", nullptr));
        menu = &hud->Characters();
    }
    // The pointer is shared by the whole program and data is a member here, so it is cleared while
    // data still exists.
    ~CharactersMenuTest() override { Controller::resources = nullptr; }

    // Changes only the controller's list. The menu reads ownership when it opens, so a call made
    // while it is closed shows at the next Open. The index counts in data.characters, which is
    // also the tile order.
    void Own(size_t character, int level) { levels->characters.push_back({ManagedInt(level), data.characters[character]}); }
    // Presses the display's button rather than calling the menu, so the request goes through the
    // popup queue; the frame after it lets the menu take its turn.
    void Open() {
        hud->Root().Find("SafeArea/MenuButtons/Characters")->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
    }
    void CloseMenu() {
        menu->close->onClick.Invoke();
        Frames(1);
    }
    // at() throws for an index outside the grid instead of reading past its end.
    CharacterTile& Tile(size_t i) const { return *menu->Tiles().at(i).tile; }
    void TapTile(size_t i) {
        TapTileNow(i);
        Frames(1);
    }
    // The tap, without the frame that follows it.
    void TapTileNow(size_t i) { Tile(i).GetComponent<engine::Button>()->onClick.Invoke(); }
    // Selected points into the Tiles list, so comparing addresses finds the index. With nothing
    // selected it returns size_t(-1), which matches no tile.
    size_t SelectedIndex() const {
        for (size_t i = 0; i < menu->Tiles().size(); ++i)
            if (&menu->Tiles()[i] == menu->Selected()) return i;
        return size_t(-1);
    }
    // Adds up the active flags, so a stroke left behind on an earlier tile shows as 2 where the
    // tests expect 1.
    int StrokesShown() const {
        int shown = 0;
        for (const auto& entry : menu->Tiles()) shown += entry.tile->stroke->ActiveSelf();
        return shown;
    }

    ResourcesController data;
    FakeSkins skins;
    FakeAnalytics analytics;
    LevelsController* levels = nullptr;
    CharactersMenu* menu = nullptr;
};

TEST_F(CharactersMenuTest, FiveCharactersFillTwoRowsOfFourEqualTiles) {
    Open();
    ASSERT_EQ(menu->Tiles().size(), 5u);
    // Four margins, not five: one stands left of each column and none after the last. Column 3
    // ends at 4 * width + 4 * m, exactly the content's width.
    const float m = menu->margin, width = (menu->content->Size().x - 4 * m) / 4;
    struct Place {
        size_t tile;
        float column, row;
    };
    for (Place place : {Place{0, 0, 0}, Place{3, 3, 0}, Place{4, 0, 1}}) {
        auto* rect = Tile(place.tile).GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->SizeDelta().x, width) << place.tile;
        EXPECT_FLOAT_EQ(rect->SizeDelta().y, 335) << place.tile;
        // Positions are those of the tile's centre: column 0 lies at m + width / 2, and a further
        // column adds width + m.
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, width * place.column + width / 2 + m * (place.column + 1)) << place.tile;
        // Down is negative. Row 1 lies at -(335 + 2 * m + 167.5): the first row, two margins and
        // half a tile.
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -(335 * place.row + m * (place.row + 1) + 167.5f)) << place.tile;
    }
    // Five tiles at four to a row need two rows, with a margin above, between and below them: 670
    // + 3 * m.
    EXPECT_FLOAT_EQ(menu->content->SizeDelta().y, m + 2 * (m + 335));
    EXPECT_FLOAT_EQ(menu->content->AnchoredPosition().y, 0);
    // The grid is built once: a second opening makes no more tiles.
    CloseMenu();
    Open();
    EXPECT_EQ(menu->content->GetGameObject().ChildCount(), 5);
}

TEST_F(CharactersMenuTest, OwnedCharactersShowTheirLevelInColourAndTheOthersGreyWithoutABadge) {
    Open();
    EXPECT_TRUE(Tile(0).levelBack->ActiveSelf());
    EXPECT_EQ(Tile(0).levelText->GetText(), "Lvl 3");
    EXPECT_FALSE(Tile(0).avatar->grayscale);
    EXPECT_TRUE(Tile(3).levelBack->ActiveSelf());
    for (size_t i : {size_t(1), size_t(2), size_t(4)}) {
        EXPECT_FALSE(Tile(i).levelBack->ActiveSelf()) << i;
        EXPECT_TRUE(Tile(i).avatar->grayscale) << i;
    }
    EXPECT_NE(Tile(2).avatar->texture, nullptr) << "the picture Textures/Characters/banker";

    // Ownership is read at every opening.
    CloseMenu();
    Own(2, 5);
    Open();
    EXPECT_EQ(Tile(2).levelText->GetText(), "Lvl 5");
    EXPECT_FALSE(Tile(2).avatar->grayscale);
}

TEST_F(CharactersMenuTest, TheDetailShowsTheSelectedCharactersNameRankAndDescriptionWithItsLevel) {
    Open();
    EXPECT_EQ(SelectedIndex(), 0u) << "the first tile the first time";
    EXPECT_EQ(menu->nameText->GetText(), "The farmer");
    EXPECT_EQ(menu->descriptionText->GetText(), LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(*data.characters[0], 3));
    struct Rank {
        size_t tile;
        int rank;
    };
    // Tiles 0, 2 and 3 give ranks 0, 3 and 2, so the badge both grows and shrinks between taps.
    for (Rank r : {Rank{0, 0}, Rank{2, 3}, Rank{3, 2}}) {
        TapTile(r.tile);
        EXPECT_EQ(menu->rank->sprite, menu->rankSprites.at(size_t(r.rank))) << r.tile;
        // A narrower badge is shifted left by half of the width it lacks. Rank 0 is 52 wide at -78
        // and rank 3 is 208 wide at 0; counted from their centres, both start at -104.
        EXPECT_FLOAT_EQ(menu->rank->GetComponent<engine::RectTransform>()->AnchoredPosition().x, -26.0f * float(3 - r.rank)) << r.tile;
        // Every badge's left edge stays where the one-star badge's is.
        EXPECT_FLOAT_EQ(menu->rank->GetComponent<engine::RectTransform>()->SizeDelta().x, 52.0f * float(r.rank + 1)) << r.tile;
    }
    TapTile(2);
    EXPECT_EQ(menu->descriptionText->GetText(), LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(*data.characters[2], 0))
        << "a character not owned is described at level 0";
    EXPECT_EQ(StrokesShown(), 1);
}

TEST_F(CharactersMenuTest, TheSelectionIsKeptAcrossOpeningsAndTheFigureOnlyWhileOpen) {
    Open();
    TapTile(4);
    EXPECT_TRUE(menu->Rendering()->ActiveSelf());
    CloseMenu();
    EXPECT_FALSE(menu->Rendering()->ActiveSelf());
    // Only the mark goes away on closing; the menu remembers the tile, and the next opening marks
    // it again.
    EXPECT_EQ(StrokesShown(), 0) << "closing deselects";
    Open();
    EXPECT_EQ(SelectedIndex(), 4u);
    EXPECT_EQ(StrokesShown(), 1);
    EXPECT_TRUE(Tile(4).stroke->ActiveSelf());
    EXPECT_EQ(menu->nameText->GetText(), "The chef");
    EXPECT_TRUE(menu->Rendering()->ActiveSelf());
}

TEST_F(CharactersMenuTest, TappingTheSelectedTileAgainOnlyClicks) {
    Open();
    TapTile(1);
    // Both counts are taken after the first tap, so only the repeated one is measured: one more
    // click sound and no new skin request.
    size_t requests = skins.requests.size();
    int clicks = sound.addToQueue;
    TapTile(1);
    EXPECT_EQ(sound.addToQueue, clicks + 1);
    EXPECT_EQ(skins.requests.size(), requests) << "the figure is not dressed again";
    EXPECT_EQ(SelectedIndex(), 1u);
}

TEST_F(CharactersMenuTest, TheFigureIsACatOrAPersonInTheSkinGreyWhenNotOwnedAndACatSitsDownOnce) {
    Open();
    // Fetched while the cat is still hidden and kept for the whole test, as both cats share this
    // one figure.
    engine::Animator* catAnimator = menu->Cat()->GetComponentInChildren<engine::Animator>(true);
    EXPECT_TRUE(menu->Human()->ActiveSelf());
    EXPECT_FALSE(menu->Cat()->ActiveSelf());
    EXPECT_EQ(skins.requests.back(), "farmer");
    EXPECT_EQ(menu->shadow->GetComponent<engine::RectTransform>()->AnchoredPosition(), CharactersMenu::HUMAN_SHADOW.position);

    // Tapped without a frame, because the next frame uses up the trigger: it is pending here and
    // becomes the animator's state after Frames(1).
    TapTileNow(1);  // a cat not owned
    EXPECT_TRUE(menu->Cat()->ActiveSelf());
    EXPECT_FALSE(menu->Human()->ActiveSelf());
    EXPECT_EQ(menu->FigureKind(), NpcType::CAT);
    // The request for a character not owned ends in "bw"; the owned black cat below is asked for
    // by its plain name.
    EXPECT_EQ(skins.requests.back(), "ginger_cat bw");
    EXPECT_EQ(catAnimator->PendingTrigger(), CharactersMenu::SITTING);
    Frames(1);
    EXPECT_EQ(catAnimator->State(), CharactersMenu::SITTING);
    EXPECT_EQ(menu->shadow->GetComponent<engine::RectTransform>()->AnchoredPosition(), CharactersMenu::CAT_SHADOW.position);
    EXPECT_EQ(menu->shadow->GetTransform().LocalScale(), CharactersMenu::CAT_SHADOW.scale);
    EXPECT_EQ(menu->shadow->sprite, menu->catShadow);

    TapTileNow(3);  // another cat, owned: the same figure, not sitting down again
    // Checked before a frame runs, since afterwards a trigger set by mistake would already be used
    // up and look the same as none.
    EXPECT_TRUE(catAnimator->PendingTrigger().empty());
    EXPECT_EQ(skins.requests.back(), "black_cat");
    EXPECT_TRUE(menu->Cat()->ActiveSelf());

    Frames(1);
    TapTile(2);
    EXPECT_TRUE(menu->Human()->ActiveSelf());
    EXPECT_EQ(skins.requests.back(), "banker bw");
    EXPECT_EQ(menu->shadow->sprite, menu->humanShadow);
}

// The scene's one sun lights the preview too: wherever it shines from, the figure's face (its
// forward side) is turned both to the preview's camera and to the light.
class CharactersMenuSun : public CharactersMenuTest, public ::testing::WithParamInterface<glm::vec3> {};

TEST_P(CharactersMenuSun, TheFigureFacesTheCameraWithTheSunOnItsFace) {
    engine::GameObject* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetRotation(engine::Rotation::FromEuler(GetParam()));
    sun->AddComponent<engine::Light>();
    Open();
    const glm::vec3 light = sun->GetTransform().Forward();
    const glm::vec3 camera = menu->Rendering()->GetTransform().Forward();
    // The cat is checked as well, although the first opening selects the farmer and leaves the cat
    // hidden: both figures must already be turned the right way.
    for (engine::GameObject* figure : {menu->Human(), menu->Cat()}) {
        glm::vec3 face = figure->GetTransform().Forward();
        // Opposite directions give -1. Below -0.9 the face is within about 26 degrees of the
        // camera, and below -0.3 within about 73 degrees of the light.
        EXPECT_LT(glm::dot(face, camera), -0.9f) << figure->Name() << " looks into the camera";
        EXPECT_LT(glm::dot(face, light), -0.3f) << figure->Name() << " is lit from the front";
    }
}

INSTANTIATE_TEST_SUITE_P(Suns, CharactersMenuSun,
                         ::testing::Values(glm::vec3(50, -30, 0), glm::vec3(40, 120, 0), glm::vec3(60, 200, 0)));

TEST_F(CharactersMenuTest, TheButtonOpensTheMenuInThePopupQueueAndCloseEndsItsTurn) {
    Open();
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(hud->Popups().IsBusy());
    // Lowering the music is counted, so closing must undo it exactly once to bring the count back
    // to 0.
    EXPECT_EQ(music.lowered, 1);
    EXPECT_EQ(sound.openMenu, 1);
    // An assertion that stops the test, because the next line reads the first event.
    ASSERT_EQ(analytics.events.size(), 1u);
    // rfind from position 0 matches only at the start, so the event may carry anything after this
    // name.
    EXPECT_EQ(analytics.events[0].rfind("character_button_click", 0), 0u);
    Open();  // a second tap while it shows does nothing
    EXPECT_EQ(sound.openMenu, 1);

    CloseMenu();
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(hud->Popups().IsBusy());
    EXPECT_EQ(music.lowered, 0);
    EXPECT_EQ(sound.closeMenu, 1);
    CloseMenu();  // its close again does nothing
    EXPECT_EQ(sound.closeMenu, 1);
}

TEST_F(CharactersMenuTest, WhileAnotherPopupShowsTheMenuWaitsForItsTurn) {
    PopupQueue::Closed other;
    // The popup stores its closed callback without calling it, which keeps the queue occupied
    // until other() runs below.
    hud->Popups().Request([&other](PopupQueue::Closed closed) { other = std::move(closed); });
    Open();
    EXPECT_FALSE(menu->IsShown());
    // A second request while the first still waits must not line up as another turn.
    Open();
    other();
    // The menu gets its turn once the other popup has ended, and this frame lets it appear.
    Frames(1);
    EXPECT_TRUE(menu->IsShown());
    // Had the second request been queued too, the menu would take another turn now and the queue
    // would stay busy.
    CloseMenu();
    EXPECT_FALSE(hud->Popups().IsBusy()) << "asked twice, shown once";
}

}  // namespace
}  // namespace game
