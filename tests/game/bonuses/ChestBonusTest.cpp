/*
 * Opens a golden chest on the overlay and checks the order of payment, the coins it throws and
 * what becomes of the chest. The fixture supplies templates for the coin and the open chest, and
 * Show writes both callbacks into one list so that their order can be compared. BuiltOn sets the
 * floor history that decides whether the chest goes back to its place or shrinks away. Opening
 * takes time, then coins appear one a frame and fly off, so the tests step through these stages
 * before they count.
 */
#include <algorithm>

#include "engine/core/ObjectRef.h"
#include "game/bonuses/ChestBonus.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"
#include "game/foundation/FloorSettings.h"
#include "game/scene/Coin2.h"
#include "tests/game/bonuses/BonusFixture.h"

namespace game {
namespace {

// A golden chest in the building, the coin it throws, and what the scene calls back, in order.
class ChestBonusTest : public BonusFixture {
protected:
    ChestBonusTest() {
        coin = scene.CreateTemplate("Coin");
        coin->AddComponent<engine::MeshRenderer>();
        coin->AddComponent<Coin2>();
        overlay->chestBonus->coinPrefab = coin;
        open = scene.CreateTemplate("OpenChest");
        // The lid gives the open chest a child of its own, so the layer check further down has to
        // reach two levels below the chest.
        scene.CreateObject("Lid", open);
        overlay->chestBonus->openPrefab = open;
        chest = scene.CreateObject("golden_chest");
        chest->AddComponent<engine::MeshRenderer>();
        chest->GetTransform().SetPosition({4, 20, 9});
        chest->SetLayer(MeshController::BonusChestLayer);
        Controller::sequence = &sequence;
    }
    // The static pointer is cleared because the sequence it points to is destroyed with this
    // fixture.
    ~ChestBonusTest() override { Controller::sequence = nullptr; }

    void Show(bool free = false) {
        // Both callbacks write to the same list, which keeps their order. The end entry has a
        // different text while the dimmer is up, so a plain "end" also proves that the dimmer was
        // down.
        overlay->ShowChestBonus(chest, "golden_chest", [this] { calls.push_back("confirm"); },
                                [this] { calls.push_back(DimmerOn() ? "end under the dimmer" : "end"); }, "1.5K", free);
    }
    void UntilOffer(const std::string& label) {
        for (int i = 0; i < 200 && !OfferButton(label); ++i) Frames(1);
        ASSERT_NE(OfferButton(label), nullptr);
    }
    // The floor below the newest was built from this layout; the sequence is past the ground floor.
    void BuiltOn(const std::string& layout) {
        auto floor = std::make_shared<FloorSettings>();
        floor->layoutName = layout;
        sequence.floorsHistory = {floor, std::make_shared<FloorSettings>()};
        sequence.offset = 5;
    }
    int CoinsAlive() const {
        int n = 0;
        // Coins already marked as destroyed may still be found, so they are left out of the count.
        for (Coin2* c : scene.FindObjectsOfType<Coin2>()) n += !c->GetGameObject().IsDestroyed();
        return n;
    }
    const Localization& lang() const { return BaseBonus::lang(); }

    MapGenerator map;
    Sequence sequence{map};
    engine::GameObject* coin = nullptr;
    engine::GameObject* open = nullptr;
    engine::GameObject* chest = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ChestBonusTest, TheCoinsLandOnTheArcFromTenToEightyTwoDegreesInARandomOrder) {
    // A fixed seed gives the same shuffle on each run, so the check that the order differs from
    // the sorted one cannot fail by chance.
    engine::Random random(7);
    std::array<float, ChestBonus::COINS> angles = ChestBonus::CoinAngles(random);
    std::array<float, ChestBonus::COINS> sorted = angles;
    std::sort(sorted.begin(), sorted.end());
    // Sorting undoes the shuffle, and the angles then rise in steps of 8 degrees: the first is 10
    // and the tenth is 10 + 8 * 9 = 82.
    for (int i = 0; i < ChestBonus::COINS; ++i) EXPECT_FLOAT_EQ(sorted[i], 10.0f + 8.0f * static_cast<float>(i));
    EXPECT_NE(angles, sorted) << "the throwing order is shuffled";
}

TEST_F(ChestBonusTest, AnOpenedChestPaysBeforeItEndsAndOneNotOpenedNeverPays) {
    struct Case {
        Answer answer;
        std::vector<std::string> calls;
    } cases[] = {{Answer::WATCHED, {"confirm", "end"}},
                 {Answer::DECLINED, {"end"}},
                 {Answer::CLOSED_EARLY_THEN_DECLINED, {"end"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        calls.clear();
        // The scene destroys the chest it was given here, so each case needs a new one. It is
        // stored in the fixture's field because Show reads it from there.
        chest = scene.CreateObject("golden_chest");
        engine::ObjectRef<engine::GameObject> shown(chest);
        Show();
        UntilOffer(lang().OPEN);
        EXPECT_NE(overlay->ribbonText->GetText().find("1.5K"), std::string::npos) << "the ribbon names the sum";
        AnswerOffer(c.answer, lang().OPEN, lang().NO_THANKS);
        if (c.answer == Answer::WATCHED) {
            // Waits slightly past the opening time and then runs one frame for each coin, so that
            // all of them are out and none has yet reached the counter.
            Seconds(ChestBonus::OPEN_TIME + 0.1);
            Frames(ChestBonus::COINS);
            EXPECT_EQ(CoinsAlive(), ChestBonus::COINS) << "ten coins, one a frame";
            EXPECT_TRUE(overlay->coinText->GetGameObject().ActiveSelf());
        }
        // Leaves time for the coins to fly off and the dimmer to go down; after a refusal there is
        // simply less to wait for.
        Seconds(4.0);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(CoinsAlive(), 0) << "every coin flew off to the counter";
        EXPECT_EQ(shown.Get(), nullptr) << "away from a golden-chest floor the chest shrinks away";
        EXPECT_FALSE(overlay->IsBusy());
        EXPECT_FALSE(DimmerOn());
    }
}

TEST_F(ChestBonusTest, OnItsOwnFloorTheChestGoesBackTappableOnlyWhenNotOpened) {
    // Both cases use the same chest, so the order matters: the refusal comes first and leaves it
    // as it was, while the opened chest keeps its open body and would spoil the count of parts for
    // a case after it.
    struct Case {
        Answer answer;
        int layer;
    } cases[] = {{Answer::DECLINED, MeshController::BonusChestLayer}, {Answer::WATCHED, MeshController::DefaultLayer}};
    BuiltOn("bonus_chest");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        mesh->toDestroy.clear();
        Show();
        UntilOffer(lang().OPEN);
        AnswerOffer(c.answer, lang().OPEN, lang().NO_THANKS);
        Seconds(5.0);
        ASSERT_FALSE(chest->IsDestroyed());
        EXPECT_EQ(chest->GetTransform().Parent(), nullptr);
        EXPECT_LT(glm::distance(chest->GetTransform().Position(), glm::vec3(4, 20, 9)), 1e-3f);
        EXPECT_EQ(chest->Layer(), c.layer);
        std::vector<const engine::GameObject*> parts{chest};
        // Walks the whole tree by adding children to the list being read. It goes by index because
        // adding to a vector can move its elements, which would break an iterator or a range loop.
        for (size_t i = 0; i < parts.size(); ++i) {
            for (const engine::GameObject* child : parts[i]->Children()) parts.push_back(child);
        }
        // Three parts are the chest, the open body and its lid; a refused chest has gained nothing
        // and stays a single object.
        EXPECT_EQ(parts.size(), c.answer == Answer::WATCHED ? 3u : 1u) << "an opened chest holds its open body and lid";
        for (const engine::GameObject* part : parts) EXPECT_EQ(part->Layer(), c.layer) << part->Name();
        // The chest is listed for destruction once after either answer, even though it is back in
        // the building.
        EXPECT_EQ(mesh->toDestroy, std::vector<engine::GameObject*>{chest});
    }
}

TEST_F(ChestBonusTest, AFreeChestOpensWithoutAVideo) {
    Show(true);
    UntilOffer(lang().OPEN);
    EXPECT_NE(overlay->ribbonText->GetText().find(lang()["free_golden_chest"]), std::string::npos);
    // The button is pressed directly, because a free chest has no video to finish.
    Press(lang().OPEN);
    Seconds(5.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "end"}));
    EXPECT_TRUE(ads.requests.empty());
    ASSERT_EQ(Events("free_chest").size(), 1u);
}

}  // namespace
}  // namespace game
