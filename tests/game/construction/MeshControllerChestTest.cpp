/*
 * Checks the life of chest blocks in the block world: which kind of object they become, how a
 * small chest lands, pays out when tapped, and loses its glow and coin when covered. The host's
 * scripted draws decide whether a small chest appears, and the stream's taken cells play the floor
 * above it. Unlike tests that only call the world's hooks, these run whole frames through the
 * application, so falls and shrinks really advance. Taps go through screen coordinates of the
 * camera made in SetUp, and results are read from the coin pool and from the UI and analytics
 * recordings.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/MeshData.h"
#include "engine/core/Rotation.h"
#include "engine/render/Camera.h"
#include "game/bonuses/BonusChest.h"
#include "game/bonuses/Chest.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/scene/Coin.h"
#include "tests/game/construction/MeshControllerFixture.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

// Chest blocks handed to the block world, seen by a real camera so that taps can hit them.
class MeshControllerChestTest : public MeshControllerFixture {
protected:
    void SetUp() override {
        lens = LookDownAtTheBuilding();
    }
    // The main camera is a static pointer to a component in this test's scene, so it must not
    // outlive the test.
    void TearDown() override { CameraForwardSmooth::main = nullptr; }

    // The fixed cell (12, 1, 9) is what the tests rely on when they look for column 12 or cover
    // the chest. The name replaces the one the fixture gives, because the made object is looked up
    // by it.
    static BlockInfo ChestBlock(const std::string& name, int mask = 0) {
        auto kind = Kind(BlockModelType::CHEST, BlockGroup::FURNITURE);
        kind->mesh = std::make_shared<engine::MeshData>();
        kind->symmetry = 1;
        BlockInfo info = Block(12, 1, 9, mask, kind);
        info.name = name;
        return info;
    }
    // The chest object the world made for the last block, by its name.
    engine::GameObject* Made(const std::string& name) const { return scene.Find(name); }
    // Scripts one winning draw and returns the chest still at the start of its fall; null means
    // that no object of that name, or no small chest on it, was made.
    BonusChest* SmallChest() {
        host.bonusChests = {true};
        mesh->CreateBlock(ChestBlock("chest"), 0.0f);
        engine::GameObject* chest = Made("chest");
        return chest ? chest->GetComponent<BonusChest>() : nullptr;
    }
    // Projects the object's position to the screen and touches 40 units above that point in screen
    // y. The result tells whether the world took the tap.
    bool Tap(const engine::GameObject& object) {
        glm::vec3 s = lens->WorldToScreenPoint(object.GetTransform().Position());
        engine::Touch touch{0, engine::TouchPhase::BEGAN, glm::vec2(s.x, s.y + 40), glm::vec2(0)};
        return mesh->CheckClickResults(touch);
    }
    std::vector<Coin*> FlyingCoins() const {
        std::vector<Coin*> flying;
        for (Coin* coin : mesh->CoinPool()) {
            if (coin->GetGameObject().ActiveSelf()) flying.push_back(coin);
        }
        return flying;
    }
    int CoinTexts() const {
        int n = 0;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and whatever follows the name in the recorded call does not matter.
        for (const std::string& call : ui.calls) n += call.rfind("ShowCointText", 0) == 0 ? 1 : 0;
        return n;
    }
    // Runs whole frames of 1/64 s and drops the remainder: 0.1 s becomes 6 frames (0.094 s) and
    // 0.35 s becomes 22 frames (0.344 s).
    void Seconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 64), 1.0 / 64); }

    // Built on the fixture's scene, which as a base class member is constructed earlier and
    // destroyed later.
    engine::Application app{scene};
    engine::Camera* lens = nullptr;
    FakeAnalytics analytics;
};

// A chest block drawn for it becomes a small chest that glows with a coin over it; the golden chest
// of a bonus floor becomes a chest of its own for its scene; other chest blocks stay blocks.
TEST_F(MeshControllerChestTest, ChestBlocksBecomeChestObjectsByTheDrawOrTheBonusFlag) {
    // The name alone does not make a chest golden: the second row wins its draw and is small,
    // while the fourth loses it and is golden through its BONUS flag.
    const struct {
        const char* name;
        int mask;
        bool drawn;
        const char* made;  // "small", "golden" or "block"
    } cases[] = {
        {"chest", 0, true, "small"},
        {"golden_chest", 0, true, "small"},
        {"chest", 0, false, "block"},
        {"golden_chest", BlockOrderMask::BONUS, false, "golden"},
    };
    for (const auto& c : cases) {
        host.bonusChests = {c.drawn};
        host.chestDraws = 0;
        mesh->clickable.clear();
        mesh->CreateBlock(ChestBlock(c.name, c.mask), 0.0f);
        engine::GameObject* chest = Made(c.name);
        const std::string made = c.made;
        if (made == "block") {
            EXPECT_EQ(chest, nullptr) << c.name << ": a pooled block, not an object of its own";
            EXPECT_NE(DropOf(12), nullptr);
            continue;
        }
        ASSERT_NE(chest, nullptr) << c.name;
        auto* small = chest->GetComponent<BonusChest>();
        EXPECT_EQ(small != nullptr, made == "small") << c.name;
        EXPECT_EQ(chest->GetComponent<Chest>() != nullptr, made == "golden") << c.name;
        const Bounce& drop = *chest->GetComponent<Bounce>();
        // The block came in without this flag, so the world itself must have added it to the
        // drop's type.
        EXPECT_EQ((drop.type.mask & BlockOrderMask::BONUS_CHEST) != 0, made == "small");
        if (small) {
            EXPECT_EQ(chest->Layer(), MeshController::BonusNpcLayer);
            EXPECT_EQ(small->coin->GetTransform().LocalPosition(), glm::vec3(0, 2, 0));
            EXPECT_EQ(small->glow->GetTransform().Parent(), &chest->GetTransform());
            EXPECT_EQ(small->ceilY, stream.size.y) << "it watches the row above its floor";
            EXPECT_EQ(mesh->clickable, std::vector<engine::GameObject*>{chest});
        } else {
            EXPECT_EQ(chest->Layer(), MeshController::DefaultLayer) << "its scene gives it the golden chests' layer";
        }
        scene.Destroy(chest);
        // A frame runs after the destruction because the next case searches by name again: the
        // third row expects no "chest", a name the first row has used.
        app.RunFrames(1, 1.0 / 64);
    }
}

TEST_F(MeshControllerChestTest, ASmallChestTurnsBackToFaceTheWayAMirroredChestDoes) {
    host.bonusChests = {true};
    BlockInfo info = ChestBlock("chest");
    info.parameters.d = 270;
    info.parameters.xs = -1;
    mesh->CreateBlock(info, 0.0f);
    // The angle may come back as 90 or as -270; adding 360 and taking the remainder turns both
    // into 90, which is half a turn from the block's 270.
    const float yaw = engine::Rotation::ToEuler(Made("chest")->GetTransform().Rotation()).y;
    EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), 90.0f, 0.01f);
}

// Tapped open: ten coins of a tenth of the chest's points fly from its coin, one of them showing its
// value; it lands as a leftover of its floor and never enters the building window.
TEST_F(MeshControllerChestTest, ATappedChestPaysTenCoinsOnceAndStaysWithItsFloor) {
    BonusChest* chest = SmallChest();
    ASSERT_NE(chest, nullptr);
    Seconds(3);
    EXPECT_EQ(mesh->toDestroy, std::vector<engine::GameObject*>{&chest->GetGameObject()});
    EXPECT_TRUE(stream.ready.empty()) << "a small chest is not part of the building";
    EXPECT_EQ(analytics.events, std::vector<std::string>{"bonus_chest_falled:"});
    ASSERT_NE(chest->coin, nullptr) << "its coin hovers while it is neither opened nor covered";
    // Kept by value, since the coin is gone once the opened chest has shrunk it away.
    const glm::vec3 from = chest->coin->GetTransform().Position();
    const int textsBefore = CoinTexts();  // the landing's own coin

    ASSERT_TRUE(Tap(chest->GetGameObject()));
    EXPECT_TRUE(chest->isOpened);
    std::vector<Coin*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 10u);
    for (Coin* coin : coins) {
        EXPECT_DOUBLE_EQ(coin->value, host.chestPoints / 10);
        EXPECT_EQ(coin->GetTransform().Position(), from);
        EXPECT_LT(coin->target.x, from.x) << "they land towards -x and -z";
        EXPECT_LT(coin->target.z, from.z);
    }
    EXPECT_EQ(CoinTexts() - textsBefore, 1);
    EXPECT_EQ(analytics.events.back(), "bonus_chest_clicked:");
    EXPECT_FALSE(Tap(chest->GetGameObject())) << "an opened chest takes no second tap";
    EXPECT_EQ(FlyingCoins().size(), 10u);
    // These 22 frames outlast the 0.3 s shrink, after which both pointers are cleared.
    Seconds(0.35);
    EXPECT_EQ(chest->coin, nullptr);
    EXPECT_EQ(chest->glow, nullptr);
}

// The floor above covering it takes the glow and coin away, but it still opens, its coins leaving
// from the chest itself.
TEST_F(MeshControllerChestTest, ACoveredChestLosesItsGlowButStillOpens) {
    BonusChest* chest = SmallChest();
    ASSERT_NE(chest, nullptr);
    Seconds(3);
    ASSERT_TRUE(chest->isGlowAndCoinShow);
    // The cell straight above the chest's column, in the row it watches, counts as built from here
    // on.
    stream.taken.insert({12, chest->ceilY, 9});
    Seconds(0.1);
    EXPECT_FALSE(chest->isGlowAndCoinShow);
    ASSERT_NE(chest->coin, nullptr) << "they shrink for 0.3 s";
    EXPECT_LT(chest->coin->GetTransform().LocalScale().x, 1.0f);
    // With the 6 frames before, 22 have passed since the covering, about 0.34 s, so the 0.3 s
    // shrink is over.
    Seconds(0.25);
    EXPECT_EQ(chest->coin, nullptr);
    EXPECT_EQ(chest->glow, nullptr);
    EXPECT_FALSE(chest->isOpened);

    ASSERT_TRUE(Tap(chest->GetGameObject()));
    std::vector<Coin*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 10u);
    EXPECT_EQ(coins.front()->GetTransform().Position(), chest->GetTransform().Position());
}

TEST_F(MeshControllerChestTest, OpenedWhileShrinkingItShrinksOnceAndSwitchedOffItStops) {
    BonusChest* opened = SmallChest();
    ASSERT_NE(opened, nullptr);
    stream.taken.insert({12, opened->ceilY, 9});
    Seconds(0.1);
    opened->OpenChest();
    EXPECT_TRUE(opened->isOpened);
    // These 19 frames make 25 since the covering, about 0.39 s, enough for its shrink. One started
    // afresh by the opening would have had only 0.297 s of its 0.3 s.
    Seconds(0.3);
    EXPECT_EQ(opened->coin, nullptr) << "the covering's shrink ran to its end, alone";
    EXPECT_EQ(opened->glow, nullptr);
    scene.Destroy(&opened->GetGameObject());
    Seconds(0.1);

    // Without this the second chest, which stands in the same cell, would be covered from its
    // first frame.
    stream.taken.clear();
    host.chestDraws = 0;
    BonusChest* stopped = SmallChest();
    ASSERT_NE(stopped, nullptr);
    stream.taken.insert({12, stopped->ceilY, 9});
    Seconds(0.1);
    stopped->GetGameObject().SetActive(false);
    EXPECT_TRUE(mesh->clickable.empty()) << "a chest switched off cannot be tapped";
    // Longer than a whole shrink, so a scale still between 0 and 1 shows that it halted when the
    // object was switched off.
    Seconds(0.5);
    ASSERT_NE(stopped->coin, nullptr) << "the shrink stopped where it was";
    const float scale = stopped->coin->GetTransform().LocalScale().x;
    EXPECT_GT(scale, 0.0f);
    EXPECT_LT(scale, 1.0f);
}

}  // namespace
}  // namespace game
