/*
 * Puts the odd floor's offer on the overlay, answers it in three ways and checks what comes back.
 * The fixture fills one OddFloor that both tests read. The first test passes it to
 * ShowOddFloorBonus, steps time with Seconds and looks at the callback, the ad requests and the
 * analytics between steps, so its checks depend on when they run. The second test shows no scene
 * and compares the text from RibbonText in three languages.
 */
#include "engine/core/Resources.h"
#include "game/foundation/LocalizationHelper.h"
#include "tests/game/bonuses/BonusFixture.h"

namespace game {
namespace {

// The odd floor's offer: built for a watched video, left for later otherwise.
class CakeBonusTest : public BonusFixture {
protected:
    CakeBonusTest() {
        floor.floor = NextFloorType::PIZZA;
        floor.layout = "pizza";
        floor.translationKey = "pizza";
        floor.imageSprite = "odd_pizza";
    }
    // The language is static and outlives the test, so it is put back to English here for
    // whichever test runs next.
    ~CakeBonusTest() override { LocalizationHelper::language = Localization::Lang::ENGLISH; }
    const Localization& lang() const { return BaseBonus::lang(); }

    OddFloor floor;
};

TEST_F(CakeBonusTest, TheOddFloorIsBuiltOnlyForAWatchedVideoAndAnsweredOnceTheDimmerIsDown) {
    struct Case {
        Answer answer;
        bool taken;
        const char* event;
    } cases[] = {{Answer::WATCHED, true, "odd_shown: true, pizza"},
                 {Answer::DECLINED, false, "odd_shown: false, pizza"},
                 {Answer::CLOSED_EARLY_THEN_DECLINED, false, "odd_shown: false, pizza"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        analytics.events.clear();
        ads.requests.clear();
        // Collecting the answers in a list shows their number as well as their value: a second
        // call would make it longer than the one entry expected.
        std::vector<bool> answers;
        // Starts as true, so the check for a lowered dimmer fails if the callback is not called.
        bool dimmerOnAtAnswer = true;
        overlay->ShowOddFloorBonus(floor, [&](bool taken) {
            answers.push_back(taken);
            dimmerOnAtAnswer = DimmerOn();
        });
        // Long enough for the picture to be up, yet short of the moment the refusing button
        // appears.
        Seconds(0.6);
        EXPECT_TRUE(overlay->cakeBonus->cake->GetGameObject().ActiveSelf()) << "the floor's picture is shown";
        EXPECT_NE(overlay->ribbonText->GetText().find("<sprite=0>x3"), std::string::npos);
        EXPECT_EQ(OfferButton(lang().LATER), nullptr) << "'later' comes two seconds after 'build'";
        AnswerOffer(c.answer, lang().BUILD, lang().LATER);
        EXPECT_TRUE(answers.empty()) << "answered only once the dimmer is down";
        Seconds(1.5);
        EXPECT_EQ(answers, std::vector<bool>{c.taken});
        EXPECT_FALSE(dimmerOnAtAnswer);
        EXPECT_FALSE(overlay->IsBusy());
        EXPECT_FALSE(overlay->cakeBonus->cake->GetGameObject().ActiveSelf());
        // A video closed early was still asked for, so only the plain refusal expects an empty
        // list.
        EXPECT_EQ(ads.requests, c.answer == Answer::DECLINED ? std::vector<AdPlacement>{}
                                                              : std::vector<AdPlacement>{AdPlacement::ODD_FLOOR});
        EXPECT_EQ(Events("odd_shown"), std::vector<std::string>{c.event});
    }
}

TEST_F(CakeBonusTest, TheRibbonsTitleIsSmallerInSpanish) {
    struct Case {
        Localization::Lang language;
        const char* size;
    } cases[] = {{Localization::Lang::ENGLISH, "<size=110>"}, {Localization::Lang::SPANISH, "<size=80>"},
                 {Localization::Lang::FRENCH, "<size=110>"}};
    for (const Case& c : cases) {
        LocalizationHelper::language = c.language;
        const std::string text = CakeBonus::RibbonText(floor);
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix: the Spanish text has to begin with "<size=80>".
        EXPECT_EQ(text.rfind(std::string(c.size) + lang()["bonus_title"] + "</size>\n", 0), 0u) << text;
        std::string phrase;
        EXPECT_NE(text.find(LocalizationHelper::GetBonusFloorPhrase(phrase, "pizza") + " <sprite=0>x3"),
                  std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace game
