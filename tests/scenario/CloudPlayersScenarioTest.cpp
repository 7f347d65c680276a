// Three installs of the real game on one real server, as three devices would meet it: two players
// build on their own devices, each signing in and sending up their save and their scores; then a
// fresh install of the first player (their account file brought along) finds the cloud save, takes
// it because it holds more floors than its own, and both players stand on the board.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/PersistentManager.h"
#include "tests/support/GameProcess.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/ServerRequests.h"
#include "tests/support/TempFolder.h"

namespace {

// A game past its tutorial with its first floor built: a new game signs in and saves only once
// the tutorial is done, so each device starts from here (made by savetool, as a player would).
const std::string FIXTURE = std::string(BS_TEST_DIR) + "/scenario/fixtures/past_tutorial_save.json";
constexpr int FIXTURE_FLOORS = 1;
// Far beyond what a run takes on a loaded machine; a game that hangs is killed and fails the test.
constexpr std::chrono::seconds GAME_LIMIT{300};

class CloudPlayersScenario : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }

    static void Install(const tests::TempFolder& device) {
        ASSERT_TRUE(tests::EncodeSave(FIXTURE, device / "saving")) << "savetool could not encode " << FIXTURE;
    }
    // A headless run of `minutes` of game time speaking to the test's server.
    std::vector<std::string> Online(std::vector<std::string> args, double minutes) const {
        args.insert(args.end(), {"--headless", "--minutes", std::to_string(minutes), "--server", server.Url(""),
                                 "--server-ca", server.CertificateFile().string()});
        return args;
    }
    // The account a device signed in with, as the game keeps it.
    static tests::ServerRequests::SignedIn Account(const tests::TempFolder& device) {
        std::ifstream in(device / "server-account.json");
        const nlohmann::json account = nlohmann::json::parse(in, nullptr, false);
        if (!account.is_object()) return {};
        return {account.value("id", ""), account.value("token", "")};
    }
    // The floors of the save the server keeps for a player (-1 when it has none).
    int CloudFloors(const tests::ServerRequests::SignedIn& player) const {
        const engine::HttpResponse save = requests.Get("/players/" + player.id + "/save", player.token);
        if (save.status != 200) return -1;
        return game::PersistentManager::Decode(save.body).TotalFloors();
    }
    nlohmann::json Rank(const tests::ServerRequests::SignedIn& player) const {
        return tests::ServerRequests::Json(requests.Get("/players/" + player.id + "/scores/0", player.token));
    }

    tests::TempFolder serverData{"cloud-players-server"};
    tests::ServerProcess server{serverData.Path()};
    tests::ServerRequests requests{server};
};

TEST_F(CloudPlayersScenario, TwoPlayersShareTheBoardAndAFreshInstallTakesTheRicherCloudSave) {
    tests::TempFolder ann{"cloud-ann"}, bob{"cloud-bob"}, annAgain{"cloud-ann-again"};
    Install(ann);
    Install(bob);
    // Both devices play at the same time; Ann builds twice as fast and longer, so she ends higher.
    // Each plays past the half minute after which a save is mirrored to the cloud.
    {
        tests::GameProcess annGame(ann.Path(), Online({"--autoplay", "--blocks-per-click", "8", "--seed", "1"}, 1.0));
        tests::GameProcess bobGame(bob.Path(), Online({"--autoplay", "--blocks-per-click", "4", "--seed", "2"}, 0.75));
        ASSERT_EQ(annGame.Wait(GAME_LIMIT), 0) << annGame.Output();
        ASSERT_EQ(bobGame.Wait(GAME_LIMIT), 0) << bobGame.Output();
    }
    const auto annAccount = Account(ann), bobAccount = Account(bob);
    ASSERT_FALSE(annAccount.id.empty()) << "Ann's game did not sign in";
    ASSERT_FALSE(bobAccount.id.empty()) << "Bob's game did not sign in";
    ASSERT_NE(annAccount.id, bobAccount.id);

    const int annCloud = CloudFloors(annAccount);
    const int bobCloud = CloudFloors(bobAccount);
    EXPECT_GT(annCloud, FIXTURE_FLOORS) << "Ann's save built on her device went up";
    EXPECT_GT(bobCloud, FIXTURE_FLOORS) << "Bob's save built on his device went up";
    EXPECT_EQ(Rank(annAccount), (nlohmann::json{{"rank", 1}, {"total", 2}}));
    EXPECT_EQ(Rank(bobAccount), (nlohmann::json{{"rank", 2}, {"total", 2}}));

    // Ann on a new device: her account comes along, her game there has only its first floor. It
    // signs in, downloads her save, takes it since it is richer, and builds nothing of its own.
    Install(annAgain);
    std::filesystem::copy_file(ann / "server-account.json", annAgain / "server-account.json");
    {
        tests::GameProcess annAgainGame(annAgain.Path(), Online({"--seed", "3"}, 0.5));
        ASSERT_EQ(annAgainGame.Wait(GAME_LIMIT), 0) << annAgainGame.Output();
    }
    const game::SettingsV2 adopted = game::PersistentManager::LoadSavingByVersions(annAgain / "saving");
    EXPECT_EQ(adopted.TotalFloors(), annCloud) << "the new device plays on from Ann's cloud save";
    EXPECT_EQ(CloudFloors(bobAccount), bobCloud) << "Bob's save is his alone";

    // The board the new device reads holds both players, Ann on top, and no third one.
    const nlohmann::json board = tests::ServerRequests::Json(requests.Get("/leaderboards/0"));
    EXPECT_EQ(board["total"], 2);
    ASSERT_EQ(board["entries"].size(), 2u);
    EXPECT_GT(board["entries"][0]["score"].get<int>(), board["entries"][1]["score"].get<int>());
    EXPECT_EQ(Rank(annAccount), (nlohmann::json{{"rank", 1}, {"total", 2}}));
}

}  // namespace
