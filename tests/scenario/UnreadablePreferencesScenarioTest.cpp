// A new game played headless while the device preferences cannot be read: the data folder holds a
// folder where the preferences file should be. The game must build on as if there were none, and
// leave that folder as it is.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Autoplay.h"
#include "engine/core/DataPath.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int FLOORS = 25;  // past the floor at which the game first writes a preference

class UnreadablePreferencesScenario : public tests::HeadlessGame {
protected:
    UnreadablePreferencesScenario() {
        std::filesystem::create_directory(store);
        dataPath = data.Path();
        engine::Random::Shared().Seed(7);
        commandLine.autoplay = true;
    }

    tests::TempFolder data{"data"};
    std::filesystem::path store = data / "preferences.json";
    tests::LogCapture log;
};

TEST_F(UnreadablePreferencesScenario, TwentyFiveFloorsEndCleanlyAndTheFolderIsKept) {
    scene->FindObjectOfType<app::Autoplay>()->alwaysHold = true;
    EXPECT_TRUE(RunUntil([&] { return Levels().levelsCount >= FLOORS; }, 60 * 60 * 30));
    EXPECT_EQ(Levels().levelsCount, FLOORS);
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::EXCEPTION) << entry.message;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, store.string()));
    EXPECT_NE(engine::Preferences::Device().KeptFileReason(), "");
    EXPECT_TRUE(std::filesystem::is_directory(store));
}

}  // namespace
