/*
 * Lifts a caged cat from the building onto the overlay, answers the offer and checks both the
 * scene and what it leaves behind. The fixture builds the cage with its bars and the cat template,
 * Show starts the scene and records its answer, and UntilOffer steps frames until the video button
 * is up. A watched video needs a further press on the "take" button before the scene ends, while a
 * refusal ends it directly. Each scene leaves the landed cage inactive, so the loops activate it
 * again before the next Show.
 */
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "game/bonuses/CatBonus.h"
#include "game/foundation/LocalizationHelper.h"
#include "tests/game/bonuses/BonusFixture.h"

namespace game {
namespace {

// A caged cat landed in the building, a cat model to put in the cage, and the scene's answer.
class CatBonusTest : public BonusFixture {
protected:
    CatBonusTest() {
        cage = scene.CreateObject("cat_cage");
        cage->GetTransform().SetPosition({5, 12, 7});
        cage->GetTransform().SetLocalScale({1, 1, 1});
        engine::GameObject* bars = scene.CreateObject("Bars", cage);
        bars->AddComponent<engine::MeshRenderer>();
        cage->SetLayer(MeshController::BonusChestLayer);
        engine::GameObject* cat = scene.CreateTemplate("Cat");
        scene.CreateObject("Body", cat)->AddComponent<engine::MeshRenderer>();
        overlay->catBonus->catPrefab = cat;
        info = Info("ginger_cat");
    }

    // Each call of the end callback adds one entry to the list and notes whether the dimmer was
    // still up at that moment, so the tests can check the number, the value and the timing of the
    // answers together.
    void Show(int level = 0) {
        overlay->ShowCatBonus(cage, info, level, [this](bool taken) {
            ends.push_back(taken);
            dimmerOnAtEnd = DimmerOn();
        });
    }
    // Runs until the offer's watch button is up (the lift is over).
    void UntilOffer() {
        // The limit of 200 frames turns a button that never appears into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 200 && !OfferButton(lang().OPEN); ++i) Frames(1);
        ASSERT_NE(OfferButton(lang().OPEN), nullptr);
    }
    // The cage copy on the overlay: the one object named like the cage under the scene container.
    engine::GameObject* Copy() const {
        // Gives null both when there is no scene container and when it is empty, so callers check
        // the result before using it.
        engine::GameObject* parent = overlay->camera->GetGameObject().Find("ChestParent");
        return parent && !parent->Children().empty() ? parent->Children().front() : nullptr;
    }
    static const Localization& lang() { return BaseBonus::lang(); }

    engine::GameObject* cage = nullptr;
    std::shared_ptr<CharacterInfo> info;
    std::vector<bool> ends;
    // Only the end callback writes this, and it starts as true so that a first scene which never
    // answers is not taken for one that ended with the dimmer down.
    bool dimmerOnAtEnd = true;
};

TEST_F(CatBonusTest, EachAnswerEndsOnceAfterTheDimmerIsDownAndPutsTheWorldBack) {
    struct Case {
        Answer answer;
        bool taken;
    } cases[] = {{Answer::WATCHED, true}, {Answer::DECLINED, false}, {Answer::CLOSED_EARLY_THEN_DECLINED, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        ends.clear();
        analytics.events.clear();
        // Emptied for each case, so that the size checked below counts only the cage this case
        // leaves for clearing.
        mesh->toDestroy.clear();
        cage->SetActive(true);
        Show();
        EXPECT_TRUE(overlay->IsBusy());
        UntilOffer();
        EXPECT_FALSE(cage->ActiveSelf()) << "the copy stands in for the landed cage";
        AnswerOffer(c.answer, lang().OPEN, lang().NO_THANKS);
        if (c.taken) {
            // The scene does not finish on the video alone: the burst has to play out before
            // "take" is pressed, and that press lets it end.
            Seconds(3.0);  // the cage bursts and the cat spins
            Press(lang()["take"]);
        }
        Seconds(2.0);
        ASSERT_EQ(ends, std::vector<bool>{c.taken});
        EXPECT_FALSE(dimmerOnAtEnd) << "the answer comes once the dimmer is down";
        EXPECT_FALSE(overlay->IsBusy());
        EXPECT_TRUE(overlay->camera->orthographic) << "the overlay camera gets its own projection back";
        EXPECT_EQ(overlay->camera->GetGameObject().Find("ChestParent"), nullptr) << "the scene container goes with the scene";
        EXPECT_FALSE(cage->ActiveSelf()) << "the old cage is never shown again";
        ASSERT_EQ(Events("bonus_floor").size(), 1u);
        EXPECT_EQ(Events("bonus_floor")[0].find(c.taken ? "true" : "false") != std::string::npos, true)
            << Events("bonus_floor")[0];
        if (c.taken) {
            EXPECT_TRUE(mesh->toDestroy.empty()) << "the burst cage is gone with its cat";
            continue;
        }
        // A refusal hands over the copy, not the landed cage: it leaves the overlay's container,
        // stands where the cage stood and is listed for destruction.
        ASSERT_EQ(mesh->toDestroy.size(), 1u) << "the refused cage stays in the building until it is cleared";
        engine::GameObject* copy = mesh->toDestroy[0];
        EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
        EXPECT_LT(glm::distance(copy->GetTransform().Position(), cage->GetTransform().Position()), 1e-3f);
        EXPECT_EQ(copy->Layer(), MeshController::BonusChestLayer);
        // One child is the cage's own "Bars" and the other is the cat that the scene put in.
        ASSERT_EQ(copy->Children().size(), 2u) << "bars and the cat, still inside";
        for (engine::GameObject* child : copy->Children()) EXPECT_EQ(child->Layer(), MeshController::BonusChestLayer);
    }
    // Unlike the events, the requests are not cleared between cases, so this is the sum over the
    // loop: one for the watched video, none for the refusal and one for the video closed early.
    EXPECT_EQ(ads.requests.size(), 2u) << "one video asked for by each answer that pressed watch";
}

TEST_F(CatBonusTest, TheCageStopsAlongTheRayByTheFieldOfViewAndAMirroredOneTurnsRound) {
    // A field of view of 35 expects 8 units along the ray and 70 expects 4, so twice the angle
    // halves the distance. The first and last cases differ only in the sign of the x scale, which
    // ties the half turn to the mirroring alone.
    struct Case {
        float fov;
        float xScale;
        float distance;
        float yaw;
    } cases[] = {{35, -1, 8, 180}, {70, 1, 4, 0}, {35, 0, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fov);
        mainCamera->fieldOfView = c.fov;
        cage->SetActive(true);
        cage->GetTransform().SetLocalScale({c.xScale, 1, 1});
        Show();
        UntilOffer();
        engine::GameObject* copy = Copy();
        ASSERT_NE(copy, nullptr);
        // The fractions are scaled to a screen of 1125 by 2000, which gives the point (562.5,
        // 800). The ray is taken while the offer is up, because the overlay camera gets its own
        // projection back when the scene ends.
        const engine::Ray ray = overlay->camera->ScreenPointToRay(glm::vec2(0.5f, 0.4f) * glm::vec2(1125, 2000));
        EXPECT_LT(glm::distance(copy->GetTransform().Position(), ray.GetPoint(c.distance)), 1e-3f)
            << "on the ray through the lower middle of the screen";
        // A half turn can read as 180 or as -180, so the sign is dropped before comparing.
        EXPECT_NEAR(std::abs(copy->GetTransform().LocalEulerAngles().y), c.yaw, 1e-2f);
        // Refusing closes the scene, which leaves the overlay free for the next case.
        AnswerOffer(Answer::DECLINED, lang().OPEN, lang().NO_THANKS);
        Seconds(2.0);
    }
}

TEST_F(CatBonusTest, TheCardAsksToSaveTheCatThenNamesWhatTheFreedCatBrings) {
    // The level passed in counts from zero and the card shows the next one: level 0 reads as level
    // 1 under the "new_character" title, and level 2 reads as level 3 under "character_upgrade".
    struct Case {
        int level;
        const char* title;
    } cases[] = {{0, "new_character"}, {2, "character_upgrade"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        cage->SetActive(true);
        Show(c.level);
        UntilOffer();
        EXPECT_EQ(overlay->newCharacterText->GetText(), lang()["save_the_cat"]);
        EXPECT_EQ(overlay->characterNameText->GetText(), "ginger_cat shown");
        EXPECT_EQ(overlay->characterLevel->GetText(), LocalizationHelper::GetCharacterLevelPhrase(c.level + 1));
        EXPECT_EQ(overlay->characterBoost->GetText(), LocalizationHelper::GetCharacterBonusPhrase(*info, c.level + 1));
        AnswerOffer(Answer::WATCHED, lang().OPEN, lang().NO_THANKS);
        Seconds(2.0);
        // The same text field asked to save the cat before the video, so this checks that the
        // title changes once the cat is out, before "take" is pressed.
        EXPECT_EQ(overlay->newCharacterText->GetText(), lang()[c.title]);
        Press(lang()["take"]);
        Seconds(2.0);
        EXPECT_FALSE(overlay->newCharacterText->GetGameObject().ActiveSelf()) << "the card goes with the scene";
    }
}

}  // namespace
}  // namespace game
