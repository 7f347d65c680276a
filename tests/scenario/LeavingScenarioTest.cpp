// The game left at once after a purchase, before its autosave's two seconds have passed: sent to
// the background (where the system may end it unasked) or quit. The purchase is in the save the
// next start finds. A new game, which is saved only from its first tutorial step, writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "tests/support/SavedGame.h"

namespace {

class LeavingScenario : public tests::SavedGame {
protected:
    LeavingScenario() : SavedGame("menus_save.json") {}
};

TEST_F(LeavingScenario, AGemPurchaseJustBeforeLeavingIsKept) {
    const struct {
        const char* way;
        std::function<void(engine::Application&)> leave;
    } cases[] = {
        {"to the background", [](engine::Application& game) { game.SetPaused(true); }},
        {"quit", [](engine::Application& game) { game.Quit(); }},
    };
    for (const auto& c : cases) {
        Frames(3);
        const int gems = game::Controller::game->Hard();
        Levels().BuyBooster(0);
        ASSERT_EQ(game::Controller::game->Hard(), gems - game::LevelsController::boosterPrice[0]) << c.way;
        c.leave(*application);
        Restart();
        EXPECT_EQ(game::Controller::game->Hard(), gems - game::LevelsController::boosterPrice[0]) << c.way;
        EXPECT_TRUE(Levels().doubleSpeedFeature.isEnabled) << c.way;
    }
}

using NewGameLeaving = tests::HeadlessGame;

TEST_F(NewGameLeaving, ANewGameSentToTheBackgroundBeforeItsTutorialWritesNoSave) {
    application->SetPaused(true);
    application->Quit();
    Levels().WaitForSaves();
    const std::filesystem::path saves = dataPath / "saving";
    EXPECT_TRUE(!std::filesystem::exists(saves) || std::filesystem::is_empty(saves));
}

}  // namespace
