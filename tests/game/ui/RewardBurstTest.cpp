/*
 * Checks how a reward burst shares its ten icons between coins and resources, and how those icons
 * fly. Slots() is tested alone as plain data. The flights run on a scene with a bare coin template
 * and targets at distinct points, so an icon's destination tells what it stands for. PullCoins()
 * adds one icon a frame to the container, whose children the tests read, so frames have to run
 * before all ten exist. The flight curve is read straight from PositionAt(), without running time.
 */
#include <algorithm>
#include <vector>

#include "game/ui/BurstCoin.h"
#include "game/ui/RewardBurst.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

TEST(RewardBurstSlots, EachResourceTakesItsShareAndCoinsFillTheRest) {
    struct Case {
        std::vector<int> set;
        std::vector<int> perResource;  // slots of each resource, in set order
    };
    // The expected shares match 5 divided by the number of resources, rounded down but at least 1:
    // one resource gets 5, two get 2 each, and eight get 1 each, which leaves 2 coins.
    for (const Case& c : {Case{{}, {}}, Case{{3}, {5}}, Case{{1, 2}, {2, 2}}, Case{{0, 1, 2}, {1, 1, 1}},
                          Case{{0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1, 1}}}) {
        auto slots = RewardBurst::Slots(&c.set);
        int resources = 0;
        for (size_t i = 0; i < c.set.size(); ++i) {
            int taken = static_cast<int>(std::count(slots.begin(), slots.end(), c.set[i]));
            EXPECT_EQ(taken, c.perResource[i]) << "resource " << c.set[i] << " of " << c.set.size();
            resources += taken;
        }
        EXPECT_EQ(std::count(slots.begin(), slots.end(), RewardBurst::COIN), 10 - resources);
    }
    // A null set counts as an empty one: all ten slots are coins.
    auto none = RewardBurst::Slots(nullptr);
    EXPECT_EQ(std::count(none.begin(), none.end(), RewardBurst::COIN), 10);
}

class RewardBurstTest : public HudFixture {
protected:
    RewardBurstTest() {
        container = &Rect("Coins", {0, 0}, {1125, 2000})->GetGameObject();
        coin = scene.CreateTemplate("BurstCoin");
        coin->AddComponent<engine::RectTransform>()->SetSizeDelta({80, 80});
        coin->AddComponent<engine::UiImage>();
        coin->AddComponent<BurstCoin>();
        burst = scene.CreateObject("Burst")->AddComponent<RewardBurst>();
        burst->coinPrefab = coin;
        burst->coinsContainer = container;
        burst->counterIcon = [](PullCoinType type) {
            return RewardBurst::Target{type == PullCoinType::HARD ? glm::vec2(900, 1900) : glm::vec2(100, 1900), 40};
        };
        burst->resourceIcon = [](int k) { return RewardBurst::Target{{200.0f + 50 * k, 1800}, 40}; };
    }
    std::vector<BurstCoin*> Flying() const {
        std::vector<BurstCoin*> coins;
        for (engine::GameObject* child : container->Children()) coins.push_back(child->GetComponent<BurstCoin>());
        return coins;
    }

    engine::GameObject* container = nullptr;
    engine::GameObject* coin = nullptr;
    RewardBurst* burst = nullptr;
};

TEST_F(RewardBurstTest, TenCoinsSetOffOneAFrameAndTheCallbackComesOnceAfterOnePointTwoSeconds) {
    int called = 0;
    burst->PullCoins({560, 1000}, nullptr, [&] { ++called; });
    EXPECT_EQ(Flying().size(), 1u) << "the first coin sets off within the call";
    Frames(9);
    EXPECT_EQ(Flying().size(), 10u) << "the last one nine frames after the first";
    for (BurstCoin* flying : Flying()) EXPECT_EQ(flying->destination, glm::vec2(100, 1900));

    // With N = 1.2 / DT, the 9 frames above and these N - 10 make N - 1, one short of 1.2 s; the
    // two frames below reach N + 1.
    app.RunFrames(static_cast<int>(1.2 / DT) - 10, DT);  // just before 1.2 s of the first coin
    EXPECT_EQ(called, 0);
    Frames(2);
    EXPECT_EQ(called, 1);
    Seconds(2.0);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Flying().empty()) << "every coin is destroyed at the end of its flight";
}

TEST_F(RewardBurstTest, GemsFlyToTheGemCounterAndResourcesDropBeforeTheyRiseLater) {
    burst->PullCoins({560, 1000}, nullptr, [] {}, PullCoinType::HARD);
    Frames(9);
    for (BurstCoin* flying : Flying()) EXPECT_EQ(flying->destination, glm::vec2(900, 1900));
    Seconds(2.0);

    std::vector<int> set{4};
    burst->PullCoins({560, 1000}, &set, [] {});
    Frames(9);
    int resources = 0;
    for (BurstCoin* flying : Flying()) {
        // Resource 4 has its icon at x = 200 + 50 * 4 = 400; the other five of the ten icons are
        // coins and are skipped.
        if (flying->destination != glm::vec2(400, 1800)) continue;
        ++resources;
        EXPECT_LT(flying->spring.y, -199.0f) << "a resource drops first";
    }
    EXPECT_EQ(resources, 5);
}

TEST_F(RewardBurstTest, AnIconSpringsOutThenReachesItsCounterAtOneSecond) {
    BurstCoin& flying = *scene.Instantiate(*coin, container)->GetComponent<BurstCoin>();
    flying.start = {500, 1000};
    flying.spring = {-200, 100};
    flying.destination = {100, 1900};
    EXPECT_EQ(flying.PositionAt(0), glm::vec2(500, 1000));
    // Across 500 - 200 = 300, and up 1000 + 100 + 100 = 1200.
    EXPECT_EQ(flying.PositionAt(0.5f), glm::vec2(300, 1200)) << "the spring-out and the 100-unit rise";
    EXPECT_EQ(flying.PositionAt(1.0f), glm::vec2(100, 1900));
    // A steady flight would be halfway here, at (200, 1550), equally far from both ends of this
    // leg; being nearer to its start shows the ease-in.
    glm::vec2 mid = flying.PositionAt(0.75f);
    EXPECT_LT(glm::distance(mid, glm::vec2(300, 1200)), glm::distance(mid, glm::vec2(100, 1900)))
        << "it flies in with an ease-in";
}

}  // namespace
}  // namespace game
