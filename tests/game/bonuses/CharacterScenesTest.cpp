/*
 * Runs two overlay scenes that show a character and checks how each one cleans up. The duck girl
 * is a figure taken out of the world, so her test compares parent, position, layer and shadows
 * with what she had before; BuiltOn picks the floor layout that decides whether she returns. The
 * new character is made from a template, offers no video and ends when "take" is pressed, so its
 * test checks that the figure is destroyed and the camera restored. The scenes reach the floor
 * history through the static Controller::sequence, which the fixture sets and clears.
 */
#include "engine/core/ObjectRef.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"
#include "game/foundation/FloorSettings.h"
#include "game/foundation/LocalizationHelper.h"
#include "tests/game/bonuses/BonusFixture.h"

namespace game {
namespace {

// The scenes that show a character: the duck girl lifted from her floor, and a character just won.
class CharacterScenesTest : public BonusFixture {
protected:
    CharacterScenesTest() {
        Controller::sequence = &sequence;
        engine::GameObject* figure = scene.CreateTemplate("Figure");
        scene.CreateObject("Body", figure)->AddComponent<engine::MeshRenderer>();
        overlay->newCharacterBonus->npcPrefab = figure;
    }
    // The pointer is static while the sequence belongs to this fixture, so it is cleared before
    // the sequence is destroyed and no later test can reach it.
    ~CharacterScenesTest() override { Controller::sequence = nullptr; }

    // The floor below the newest was built from this layout.
    void BuiltOn(const std::string& layout) {
        // The named floor is the first of two entries in the history, and the blank one after it
        // is the newest.
        auto floor = std::make_shared<FloorSettings>();
        floor->layoutName = layout;
        sequence.floorsHistory = {floor, std::make_shared<FloorSettings>()};
        sequence.offset = 5;
    }
    const Localization& lang() const { return BaseBonus::lang(); }

    MapGenerator map;
    // Members are built in the order they are declared, so the map has to stay above the sequence
    // that takes it.
    Sequence sequence{map};
};

TEST_F(CharacterScenesTest, TheDuckGirlWalksBackIntoHerFloorOrShrinksAwayWhateverTheAnswer) {
    // The expected return follows the floor and not the answer: "duck" brings her back after a
    // watched video and after a refusal, while "hall" hides her after either outcome.
    struct Case {
        const char* floor;
        Answer answer;
        bool back;
    } cases[] = {{"duck", Answer::WATCHED, true},
                 {"duck", Answer::DECLINED, true},
                 {"hall", Answer::WATCHED, false},
                 {"hall", Answer::CLOSED_EARLY_THEN_DECLINED, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.floor) + (c.answer == Answer::WATCHED ? " watched" : " declined"));
        BuiltOn(c.floor);
        // Each case gets a new floor and a new girl, because the cases away from the duck floor
        // leave theirs hidden.
        engine::GameObject* floor = scene.CreateObject("Floor");
        engine::GameObject* girl = scene.CreateObject("npc", floor);
        girl->GetTransform().SetPosition({3, 9, 4});
        auto* body = scene.CreateObject("Body", girl)->AddComponent<engine::MeshRenderer>();
        std::vector<bool> ends;
        overlay->ShowDuckgirlBonus(girl, Info("duck_girl"), 1, [&ends](bool taken) { ends.push_back(taken); });
        // Checked before any frame runs, so the shadows have to be off as soon as the show call
        // returns.
        EXPECT_FALSE(body->castShadows) << "no shadows on the overlay";
        Frames(2);
        EXPECT_EQ(overlay->characterLevel->GetText(), LocalizationHelper::GetCharacterLevelPhrase(2));
        AnswerOffer(c.answer, lang().OPEN, lang().NO_THANKS);
        Seconds(2.0);
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(ends, std::vector<bool>{c.answer == Answer::WATCHED});
        EXPECT_FALSE(overlay->IsBusy());
        if (c.back) {
            EXPECT_TRUE(girl->ActiveSelf());
            EXPECT_EQ(&girl->GetTransform().Parent()->GetGameObject(), floor) << "back under her floor";
            EXPECT_LT(glm::distance(girl->GetTransform().Position(), glm::vec3(3, 9, 4)), 1e-3f);
            EXPECT_EQ(girl->Layer(), MeshController::DefaultLayer);
            // Her body is a separate object, so its layer is checked as well as her own; a body
            // left on the overlay's layer would not match the rest of her.
            EXPECT_EQ(body->GetGameObject().Layer(), MeshController::DefaultLayer);
            EXPECT_TRUE(body->castShadows);
        } else {
            EXPECT_FALSE(girl->ActiveSelf()) << "away from the duck floor she is hidden";
        }
    }
}

TEST_F(CharacterScenesTest, ANewCharacterIsShownUntilTakenEvenBeforeItStopsSpinning) {
    struct Case {
        int level;
        const char* title;
    } cases[] = {{0, "new_character"}, {2, "character_upgrade"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Emptied for each case, so that the comparison below expects exactly one skin request per
        // showing.
        skins.requests.clear();
        overlay->ShowNewCharacter(Info("astronaut"), c.level);
        // No frame has run yet, so the overlay has to count as busy from the call itself and not
        // from the moment the figure appears.
        EXPECT_TRUE(overlay->IsBusy()) << "held while it waits to come on";
        Seconds(0.6);
        EXPECT_EQ(overlay->newCharacterText->GetText(), lang()[c.title]);
        EXPECT_EQ(overlay->characterLevel->GetText(), LocalizationHelper::GetCharacterLevelPhrase(c.level + 1));
        EXPECT_EQ(skins.requests, std::vector<std::string>{"astronaut unlit"});
        engine::GameObject* figure = overlay->camera->GetGameObject().Find("Figure");
        ASSERT_NE(figure, nullptr) << "the figure stands before the overlay camera";
        // This reference reads as null once the object is destroyed, so the check after the scene
        // does not have to touch a pointer to a dead figure.
        engine::ObjectRef<engine::GameObject> shown(figure);
        EXPECT_FALSE(overlay->camera->orthographic);
        // Pressed 0.6 seconds after the call, to show that the button works without waiting for
        // the spin to slow down.
        Press(lang()["take"]);  // still spinning fast
        Seconds(1.5);
        EXPECT_EQ(shown.Get(), nullptr);
        EXPECT_FALSE(overlay->IsBusy());
        EXPECT_TRUE(overlay->camera->orthographic) << "the overlay camera gets its own projection back";
        EXPECT_FALSE(overlay->newCharacterText->GetGameObject().ActiveSelf());
    }
    EXPECT_TRUE(analytics.events.empty() || Events("bonus_floor").empty()) << "it reports nothing";
}

}  // namespace
}  // namespace game
