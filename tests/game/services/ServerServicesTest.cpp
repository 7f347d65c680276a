/*
 * Plays the game's online services against a real server process reached over HTTPS on the
 * loopback address. The fixture starts the process and builds the address from its port and
 * certificate file; an Install then stacks a connection, a games service and a cloud save on a
 * folder of its own. Sign-in and rank answers are awaited by pumping the main-thread queue the
 * HTTP client was given, cloud transfers by calling Flush. The installs sign in before they send
 * scores or saves.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/HttpClient.h"
#include "engine/core/MainThreadQueue.h"
#include "game/services/ServerCloudStore.h"
#include "game/services/ServerConnection.h"
#include "game/services/ServerGamesService.h"
#include "game/services/StoreCloudSave.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// One install of the game: its data folder, its account on the server and its services. An install
// may start with an account the player brings from another machine.
struct Install {
    Install(const ServerAddress& address, engine::HttpClient& http, const std::string& name,
            const std::filesystem::path& broughtAccount = {})
        : connection(address, AccountFile(folder, broughtAccount), name, http), games(connection), store(connection),
          cloud(store) {
        cloud.RegisterCallback([this] { ++downloads; });
    }
    static std::filesystem::path AccountFile(const tests::TempFolder& folder, const std::filesystem::path& brought) {
        const auto file = folder / "server-account.json";
        // Runs before the connection is constructed, so the connection finds the brought account
        // in place. copy_file throws if the source is missing.
        if (!brought.empty()) std::filesystem::copy_file(brought, file);
        return file;
    }
    // Must stay the first member: members are initialised in declaration order, and the account
    // path is built from this folder.
    tests::TempFolder folder{"install"};
    ServerConnection connection;
    ServerGamesService games;
    ServerCloudStore store;
    StoreCloudSave cloud;
    // Counts finished loads, including one that found no save, so Bob's empty result can be told
    // from no answer at all.
    std::atomic<int> downloads{0};
};

struct ServerServicesTest : testing::Test {
    tests::TempFolder data{"server-services"};
    tests::ServerProcess process{data.Path()};
    engine::MainThreadQueue queue;
    engine::HttpClient http{queue};
    ServerAddress address;

    void SetUp() override {
        process.Start();
        address = {"https://127.0.0.1:" + std::to_string(process.Port()), process.CertificateFile().string()};
    }
    // Runs the main-thread queue until `done` holds (at most 10 s).
    template <class Condition>
    void PumpUntil(Condition done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            queue.RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(done());
    }
    void SignIn(Install& install) {
        // Empty means no answer yet; false means an answer that the sign-in failed.
        std::optional<bool> signedIn;
        install.games.Authenticate([&](bool ok) { signedIn = ok; });
        PumpUntil([&] { return signedIn.has_value(); });
        ASSERT_TRUE(*signedIn);
    }
    std::optional<LeaderboardRank> Rank(Install& install, const std::string& board) {
        // A separate flag is needed because an empty rank is itself an answer: the player has no
        // score on that board.
        bool answered = false;
        std::optional<LeaderboardRank> rank;
        install.games.LoadUserRank(board, [&](std::optional<LeaderboardRank> r) {
            rank = r;
            answered = true;
        });
        PumpUntil([&] { return answered; });
        return rank;
    }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ServerServicesTest, AFreshInstallOfAPlayerGetsTheirCloudSaveAndOthersDoNot) {
    Install ann(address, http, "Ann");
    Install bob(address, http, "Bob");
    SignIn(ann);
    SignIn(bob);
    // The length is given because the text holds a zero byte that would otherwise end it early: 1
    // + 12 + 2 = 15 bytes.
    const std::string save("\x05saved floors\x00\xff", 15);
    std::ofstream(ann.folder / "saving", std::ios::binary) << save;
    ann.cloud.SaveToCloud((ann.folder / "saving").string(), "saving", 12);
    ann.cloud.Flush();

    bob.cloud.LoadCloudSave((bob.folder / "cloud_saving").string(), "saving");
    bob.cloud.Flush();
    EXPECT_EQ(bob.downloads, 1);
    EXPECT_FALSE(std::filesystem::exists(bob.folder / "cloud_saving")) << "Bob has no cloud save of his own";

    Install annElsewhere(address, http, "Ann", ann.folder / "server-account.json");
    SignIn(annElsewhere);
    EXPECT_EQ(annElsewhere.connection.PlayerId(), ann.connection.PlayerId()) << "no new account";
    annElsewhere.cloud.LoadCloudSave((annElsewhere.folder / "cloud_saving").string(), "saving");
    annElsewhere.cloud.Flush();
    EXPECT_EQ(ReadFile(annElsewhere.folder / "cloud_saving"), save);
}

TEST_F(ServerServicesTest, ScoresReachTheBoardsAndRanksComeBack) {
    Install ann(address, http, "Ann");
    Install bob(address, http, "Bob");
    SignIn(ann);
    SignIn(bob);
    // The scores are sent without waiting, so the rank requests below must already find them. On
    // earth 30 beats 10, and the total of 2 leaves out the moon score.
    ann.games.ReportScore("earth", 30);
    bob.games.ReportScore("earth", 10);
    bob.games.ReportScore("moon", 4);
    const auto annRank = Rank(ann, "earth");
    const auto bobRank = Rank(bob, "earth");
    ASSERT_TRUE(annRank && bobRank);
    EXPECT_EQ(annRank->rank, 1);
    EXPECT_EQ(bobRank->rank, 2);
    EXPECT_EQ(bobRank->total, 2);
    EXPECT_FALSE(Rank(ann, "moon").has_value()) << "no score of Ann's on the Moon's board";
}

TEST_F(ServerServicesTest, AnAccountIsKeptForThePlayerAlone) {
    Install ann(address, http, "Ann");
    SignIn(ann);
    const auto perms = std::filesystem::status(ann.folder / "server-account.json").permissions();
    // Any group or other bit that survives the mask fails the test: mode 0600 leaves none, 0644
    // would leave 0044.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // No sign-in is requested here: the stored account alone makes the new connection signed in.
    ServerConnection again(address, ann.folder / "server-account.json", "Ann", http);
    EXPECT_TRUE(again.IsSignedIn());
    EXPECT_EQ(again.PlayerId(), ann.connection.PlayerId());
}

} // namespace
} // namespace game
