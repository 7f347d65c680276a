#include <memory>
#include <string>
#include <vector>

#include "app/CharacterModels.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/ui/TapChallengePopup.h"
#include "tests/game/ui/HudDisplayFixture.h"
#include "tests/support/FakeSkins.h"

namespace game {
namespace {

// The tap challenge's end popup on the real display, through its queue, with the figures the game
// gives its card.
class TapChallengePopupTest : public HudDisplayFixture {
protected:
    TapChallengePopupTest() {
        hud->SetChallengeFigures(app::CharacterModels::Figure(scene, "human", nullptr),
                                 app::CharacterModels::Figure(scene, "cat", nullptr));
    }

    TapChallengePopup& popup() const { return hud->TapChallenge(); }
    void Show(bool win, std::shared_ptr<const CharacterInfo> character = nullptr, int level = 0) {
        hud->ShowTapChallengeEndPopup(
            win, 5000, std::move(character), level, [this](glm::vec2 from) { Pressed("top", from); },
            [this](glm::vec2 from) { Pressed("bottom", from); });
        Frames(1);
    }
    void Pressed(const std::string& which, glm::vec2 from) {
        presses.push_back(which);
        pressedFrom = from;
    }
    static glm::vec2 Point(const engine::Component& part) {
        return part.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    bool BottomShown() const { return popup().bottomButton->GetGameObject().ActiveSelf(); }
    bool CardShown() const { return popup().characterContainer->ActiveSelf(); }
    float Height() const { return popup().rect->SizeDelta().y; }
    bool DimmerShown() const { return hud->Root().Find("Popups/Dimmer")->ActiveSelf(); }

    FakeSkins skins;
    std::vector<std::string> presses;
    glm::vec2 pressedFrom{0.0f};
};

// What each end shows: the card only for a win with a character, the labels by the outcome and the
// level, and the lower button after one second for a win and two for a loss.
TEST_F(TapChallengePopupTest, EachEndShowsItsTextsCardAndLowerButtonInItsTime) {
    struct Case {
        const char* name;
        bool win;
        bool withCharacter;
        int level;
        bool card;
        const char* topLabel;
        float bottomDelay;
    };
    const Case cases[] = {
        {"a win without a character", true, false, 0, false, "claim_x3_and_bonus", 1},
        {"a win with a new character", true, true, 0, true, "claim_x3_and_bonus", 1},
        {"a win with an owned character", true, true, 2, true, "claim_x3_and_upgrade", 1},
        {"a loss, its character never shown", false, true, 0, false, "claim", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.win, c.withCharacter ? MenuCharacter("farmer", "farmer", 1) : nullptr, c.level);
        ASSERT_TRUE(popup().IsShown());
        EXPECT_EQ(CardShown(), c.card);
        EXPECT_FLOAT_EQ(Height(), c.card ? 900 : 460);
        EXPECT_EQ(popup().topText->GetText(), localization[c.win ? "challenge_completed" : "challenge_failed"]);
        EXPECT_EQ(popup().topText->color, popup().topTextColors[c.win ? 0 : 1]);
        const std::string amount = Extensions::ToKMB(5000) + "<sprite=0>";
        EXPECT_EQ(popup().text->GetText(), c.win ? localization["your_reward"] + "\n" + amount
                                                 : localization["missed_reward"] + " " + amount);
        EXPECT_EQ(popup().topButtonText->GetText(), localization[c.topLabel]);
        EXPECT_EQ(popup().bottomButtonText->GetText(), c.win ? localization["claim"] : localization.NO_THANKS);
        Seconds(c.bottomDelay - 0.1);
        EXPECT_FALSE(BottomShown()) << "not yet";
        Seconds(0.5);
        EXPECT_TRUE(BottomShown());
        EXPECT_NEAR(popup().bottomButtonText->alpha, TapChallengePopup::BOTTOM_ALPHA, 1e-3f);
        EXPECT_NEAR(popup().rect->AnchoredPosition().y, (c.card ? -200 : -140) + TapChallengePopup::RISE, 1e-3f);
        hud->HideTapChallengeEndPopup();
        Seconds(0.5);
        EXPECT_FALSE(popup().GetGameObject().ActiveSelf());
    }
    EXPECT_FALSE(DimmerShown());
}

// The card names the character, places its rank badge by its rank, describes the next level, and
// shows a cat (sitting down once) or a person in the character's skin.
TEST_F(TapChallengePopupTest, TheCardDressesACatOrAPersonAndDescribesTheNextLevel) {
    auto cat = MenuCharacter("ginger_cat", "cat", 2);
    Show(true, cat, 1);
    EXPECT_EQ(popup().bonusText->GetText(), localization["upgrade_title"]);
    EXPECT_EQ(popup().nameText->GetText(), "The ginger_cat");
    EXPECT_FLOAT_EQ(popup().rank->GetComponent<engine::RectTransform>()->AnchoredPosition().x, -26.0f);
    EXPECT_EQ(popup().rank->sprite, popup().rankSprites[2]);
    EXPECT_EQ(popup().descriptionText->GetText(), LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(*cat, 2));
    engine::GameObject* figure = popup().ShownFigure();
    ASSERT_NE(figure, nullptr);
    engine::Animator* sitting = figure->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(sitting, nullptr) << "the cat's figure";
    EXPECT_EQ(sitting->State(), FigurePreview::SITTING);
    EXPECT_EQ(skins.requests.back(), "ginger_cat");
    hud->HideTapChallengeEndPopup();
    Seconds(0.5);

    Show(true, MenuCharacter("banker", "banker", 3), 0);
    EXPECT_EQ(popup().bonusText->GetText(), localization["bonus_title"]);
    EXPECT_FLOAT_EQ(popup().rank->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0.0f);
    ASSERT_NE(popup().ShownFigure(), nullptr);
    EXPECT_NE(popup().ShownFigure(), figure) << "a person takes the cat's place";
    EXPECT_EQ(skins.requests.back(), "banker");
}

// Each button reports with the reward text's point, and takes presses again half a second later
// (a video left early keeps the popup for another try); a missing callback, a press while the popup
// goes and a second hide do nothing, and the queue lets the next popup in once.
TEST_F(TapChallengePopupTest, PressesReachTheCallerOnlyWhileThePopupIsShown) {
    Show(true);
    Seconds(1.2);
    Tap(Point(*popup().topButton));
    Tap(Point(*popup().bottomButton));
    ASSERT_EQ(presses, std::vector<std::string>{"top"}) << "the game acts on the first press";
    EXPECT_NE(pressedFrom, glm::vec2(0.0f));
    Seconds(TapChallengePopup::REOPEN_DELAY);
    Tap(Point(*popup().bottomButton));
    EXPECT_EQ(presses, (std::vector<std::string>{"top", "bottom"}));
    hud->HideTapChallengeEndPopup();
    popup().PressTop();
    hud->HideTapChallengeEndPopup();
    Seconds(0.5);
    EXPECT_EQ(presses.size(), 2u);
    EXPECT_FALSE(DimmerShown());

    hud->ShowTapChallengeEndPopup(false, 10, nullptr, 0, nullptr, nullptr);
    Seconds(2.5);
    popup().PressTop();
    popup().PressBottom();
    EXPECT_TRUE(popup().IsShown()) << "nothing to call: nothing happens";
}

}  // namespace
}  // namespace game
