// The game killed (SIGKILL) at random moments while it builds and autosaves, and started again on
// the same data folder each time: it always finds a good save, never a torn one, and the building
// never goes back past a save that was found before.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "engine/core/DataPath.h"
#include "game/core/PersistentManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

// Starts the game headless, building by itself as fast as it can, on `data`.
pid_t StartGame(const std::filesystem::path& data, unsigned seed) {
    std::vector<std::string> args = {BS_BIN_DIR "/brickspire", "--headless", "--autoplay", "--blocks-per-click", "8",
                                     "--minutes", "600", "--seed", std::to_string(seed), "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? -1 : pid;
}

// Whether the save on disk holds at least `floors` floors (read quietly: it may be mid-write).
bool SavedFloors(int floors) {
    tests::LogCapture quiet;
    std::optional<game::SettingsV2> saved = game::PersistentManager::Load();
    return saved && saved->TotalFloors() >= floors;
}

TEST(KillScenario, EveryRestartAfterAKillFindsAGoodSaveThatNeverGoesBack) {
    tests::TempFolder data("killed");
    engine::DataPath::SetOverride(data.Path());
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> moment(150, 1500);  // milliseconds into a run
    int floors = 0, saves = 0;  // floors of the last save found, and saves found
    for (int run = 0; run < 24; ++run) {
        pid_t pid = StartGame(data.Path(), static_cast<unsigned>(run));
        ASSERT_GT(pid, 0) << "the game did not start";
        // The first run lives until it has saved a floor or two, however slow the machine is; the
        // others are killed at any moment, from the start-up on.
        for (int wait = 0; run == 0 && wait < 600 && !SavedFloors(2); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended before it was killed";

        tests::LogCapture log;
        std::optional<game::SettingsV2> saved = game::PersistentManager::Load();
        for (const auto& entry : log.Entries()) {
            EXPECT_NE(entry.level, engine::LogLevel::ERROR) << "run " << run << ": " << entry.message;
        }
        ASSERT_TRUE(saved) << "run " << run << ": no good save";
        ++saves;
        EXPECT_GE(saved->TotalFloors(), floors) << "run " << run << " went back";
        floors = saved->TotalFloors();
    }
    engine::DataPath::SetOverride({});
    EXPECT_EQ(saves, 24);
    EXPECT_GE(floors, 2);
}

}  // namespace
