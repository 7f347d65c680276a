// A finished cloud download as the running game meets it: a richer copy replaces the game, one
// with as many floors leaves it, an empty one is removed, and one that cannot be read is
// reported while the game goes on as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/MainThreadQueue.h"
#include "game/core/GameController.h"
#include "game/core/PersistentManager.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/SaveFixture.h"

namespace {

const std::string FIXTURE = std::string(BS_TEST_DIR) + "/scenario/fixtures/past_tutorial_save.json";

class CloudSaveAdoption : public tests::HeadlessGame {
protected:
    // The game goes on from a save past the tutorial with one floor, encoded by savetool.
    CloudSaveAdoption() {
        dataPath = saveFolder.Path();
        encoded = tests::EncodeSave(FIXTURE, saveFolder / "saving");
    }
    void SetUp() override {
        ASSERT_TRUE(encoded) << "savetool could not encode " << FIXTURE;
        tests::HeadlessGame::SetUp();
    }

    const game::SettingsV2& Running() const { return game::Controller::game->Settings(); }
    // The running game's save with `floors` floors (copies of its first one) and `points` coins.
    game::SettingsV2 Copy(int floors, double points) const {
        game::SettingsV2 copy = Running();
        game::LocationSettings& earth = copy.locations.at(0);
        earth.floorsHistory.resize(static_cast<std::size_t>(floors), earth.floorsHistory.at(0));
        earth.points = points;
        return copy;
    }
    // The download writes the cloud copy, then the game hears of it on its main thread.
    void Download(const std::optional<std::vector<uint8_t>>& bytes) {
        if (bytes) engine::AtomicFile::Write(game::PersistentManager::CloudSavingPath(), *bytes);
        game::PersistentManager::AvailableCloudSave();
        engine::MainThreadQueue::Main().RunPending();
    }

    game::FakeAnalytics analytics;
    tests::TempFolder saveFolder{"cloud-adoption"};
    bool encoded = false;
};

TEST_F(CloudSaveAdoption, OnlyACopyWithMoreFloorsReplacesTheRunningGame) {
    ASSERT_EQ(Running().TotalFloors(), 1);
    const double points = Running().locations.at(0).points;
    struct Case {
        const char* name;
        int floors;
        bool taken;
    };
    for (const Case& c : {Case{"as many floors", 1, false}, Case{"more floors", 3, true}}) {
        Download(game::PersistentManager::Encode(Copy(c.floors, 123456)));
        EXPECT_EQ(Running().TotalFloors(), c.taken ? c.floors : 1) << c.name;
        EXPECT_DOUBLE_EQ(Running().locations.at(0).points, c.taken ? 123456 : points) << c.name;
    }
    EXPECT_TRUE(analytics.exceptions.empty());
}

TEST_F(CloudSaveAdoption, NoCopyOrAnEmptyOneLeavesTheGameAndTheEmptyFileGoes) {
    Download(std::nullopt);
    Download(std::vector<uint8_t>{});
    EXPECT_FALSE(std::filesystem::exists(game::PersistentManager::CloudSavingPath()));
    EXPECT_EQ(Running().TotalFloors(), 1);
    EXPECT_TRUE(analytics.exceptions.empty());
    EXPECT_TRUE(analytics.crashLog.empty());
}

TEST_F(CloudSaveAdoption, AnUnreadableCopyIsReportedAndTheGameGoesOn) {
    Download(std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'});
    EXPECT_EQ(Running().TotalFloors(), 1);
    ASSERT_EQ(analytics.exceptions.size(), 1u);
    EXPECT_FALSE(analytics.crashLog.empty());
}

}  // namespace
