// The menus played with a finger only, by the player script that also makes their pictures
// (tests/scenario/scripts/menus.txt), from a game a while in: the build menu unlocks a type and
// queues floors, the upgrade menu upgrades and evolves a type, the fast-build bar fills the strip.
// The script checks what the screen shows at each step; this checks what the game made of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayerScript.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Input.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/SaveFixture.h"

namespace {

const std::string SCRIPTS = std::string(BS_TEST_DIR) + "/scenario/scripts/";

class MenusPlayThrough : public tests::HeadlessGame {
protected:
    // The game goes on from the script's save, encoded by savetool as a player would.
    MenusPlayThrough() {
        dataPath = saveFolder.Path();
        encoded = tests::EncodeSave(SCRIPTS + "menus_save.json", saveFolder / "saving");
    }
    void SetUp() override {
        ASSERT_TRUE(encoded) << "savetool could not encode the script's save";
        tests::HeadlessGame::SetUp();
    }
    ~MenusPlayThrough() override { engine::Input::Reset(); }

    // Plays the script to its end, at most `seconds` of game time; a step that cannot be played
    // fails the test with the script's line.
    void Play(const std::string& file, double seconds) {
        app::ScriptPlayer player(app::PlayerScript::Load(SCRIPTS + file), *scene, FRAME);
        application->SetPollHook([&] {
            platform.PollEvents(*application);
            player.Advance();
        });
        try {
            ASSERT_TRUE(RunUntil([&] { return player.Done(); }, static_cast<int>(seconds / FRAME)))
                << file << " did not end in " << seconds << " s";
        } catch (const app::ScriptError& error) {
            ADD_FAILURE() << error.what();
        }
        application->SetPollHook([this] { platform.PollEvents(*application); });
    }
    int Count(const std::string& prefix) const {
        int found = 0;
        for (const std::string& event : analytics.events) found += event.rfind(prefix, 0) == 0;
        return found;
    }

    tests::TempFolder saveFolder{"menus-play"};
    bool encoded = false;
    game::FakeAnalytics analytics;
};

TEST_F(MenusPlayThrough, TheBuildAndUpgradeMenusAndTheFastBuildBarPlayedWithAFinger) {
    ASSERT_TRUE(Levels().Type(1).isOpen);
    ASSERT_FALSE(Levels().Type(2).isOpen);
    Play("menus.txt", 60);

    EXPECT_EQ(Count("open_build_menu:"), 1);
    EXPECT_TRUE(Levels().Type(2).isOpen) << "the build menu's unlock button opened the workshop";
    EXPECT_FALSE(Levels().Type(3).isOpen);
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(Count("add_to_queue: " + std::to_string(type) + ", BUILD_MENU"), 1) << "type " << type;
    }
    EXPECT_EQ(Count("add_to_queue:"), 3 + 2)
        << "two floors from the fast-build bar, the third tap found the queue full";

    EXPECT_EQ(Count("open_upgrade_menu:"), 1);
    const game::TypeFloor& housing = Levels().Type(0);
    EXPECT_EQ(housing.tier, 1) << "the third step evolved housing";
    EXPECT_GT(housing.pump, 1) << "holding the button repeated the upgrade";
    EXPECT_EQ(Count("floor_was_upgraded: 0,"), 3 + housing.pump) << "each step, the evolve too, was paid once";
}

}  // namespace
