// The small chest's stage of the command line (`--bonus smallchest`) in a whole game past its
// tutorial: the floors queued from the fast-build bar and built under a held finger bring a chest
// block, which stands in the building as a small bonus chest, glowing with its coin, until a
// finger on it opens it and its coins fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/BonusDemo.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonuses/BonusChest.h"
#include "game/bonuses/ChestLid.h"
#include "game/core/LevelsController.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/SavedGame.h"

namespace {

class SmallChestStage : public tests::SavedGame {
protected:
    SmallChestStage() : SavedGame("menus_save.json") {
        commandLine.bonus = "smallchest";
        engine::Random::Shared().Seed(3);
    }

    int Count(const std::string& prefix) const { return analytics.CountEvents(prefix); }

    game::FakeAnalytics analytics;
};

TEST_F(SmallChestStage, TheNextChestBlockBuiltIsASmallChestThatGlowsUntilAFingerOpensIt) {
    Frames(static_cast<int>(app::BonusDemo::DELAY / FRAME) + 2);
    TapShown("ConsentLayer/Popup/Accept");
    Frames(static_cast<int>(0.5 / FRAME));
    for (const char* slot : {"SafeArea/Bottom/Fast0", "SafeArea/Bottom/Fast1", "SafeArea/Bottom/Fast0"}) Tap(slot);

    // A held finger builds fast; the three floors hold at least one chest block.
    const glm::vec2 middle{270, 500};
    engine::Input::PointerDown(0, middle);
    ASSERT_TRUE(RunUntil([&] { return Count("bonus_chest_falled") == 1; }, static_cast<int>(90 / FRAME)))
        << "no small chest came in three floors";
    engine::Input::PointerUp(0, middle);
    Frames(1);
    std::vector<game::BonusChest*> chests = scene->FindObjectsOfType<game::BonusChest>();
    ASSERT_EQ(chests.size(), 1u);
    game::BonusChest& chest = *chests[0];
    EXPECT_TRUE(chest.isGlowAndCoinShow) << "it glows as it lands";
    EXPECT_NE(chest.glow, nullptr);
    EXPECT_NE(chest.coin, nullptr);

    TapAt(game::LevelsController::ScreenPointOf(chest.GetTransform().Position()));
    EXPECT_TRUE(chest.isOpened);
    EXPECT_EQ(Count("bonus_chest_clicked"), 1);

    // Its fast opening: the shut chest gives way to the open body, whose lid swings back.
    Frames(static_cast<int>(0.5 / FRAME));
    engine::GameObject& shut = chest.GetGameObject();
    const std::vector<engine::MeshRenderer*>& drawn = engine::MeshRenderer::Enabled();
    for (engine::MeshRenderer* renderer : shut.GetComponents<engine::MeshRenderer>()) {
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), renderer), drawn.end()) << "the shut chest's mesh is not drawn";
    }
    const engine::GameObject* lid = shut.Find("OpenChest/Lid");
    ASSERT_NE(lid, nullptr) << "the open chest stands in its place";
    EXPECT_EQ(lid->Layer(), shut.Layer());
    // The lid lies along -x from its hinge while shut; open, its free edge points up and a little back.
    const glm::vec3 edge = lid->GetTransform().LocalRotation() * glm::vec3(-1, 0, 0);
    const float swung = glm::radians(game::ChestLid::SWING_DEGREES);
    EXPECT_NEAR(edge.y, std::sin(swung), 0.02f) << "the lid stands open";
    EXPECT_NEAR(edge.x, -std::cos(swung), 0.02f);
}

}  // namespace
