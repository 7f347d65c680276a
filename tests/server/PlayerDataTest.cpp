/*
 * Drives a real server process over HTTP and checks what it keeps for players: saves, leaderboard
 * scores and crash reports. The fixture starts a server on a fresh folder for each test, and its
 * helpers build the requests from a signed-in player's id and token. Tests of refused requests
 * read the data back afterwards, since a right status alone would not show that nothing was
 * written. The crash test also opens the server's storage directly, and the flood test runs a
 * server of its own with a set rate.
 */
#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/Storage.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/ServerRequests.h"
#include "tests/support/TempFolder.h"

namespace {

using tests::ServerRequests;

// Every byte value, twice, so a text-mangling path would show.
std::string BinarySave() {
    // 512 bytes in all, with the zero byte, line ends and bytes that are not valid UTF-8; 0xFF is
    // followed by 0x00 where the second round begins.
    std::string bytes;
    for (int round = 0; round < 2; ++round) {
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    }
    return bytes;
}

class PlayerDataTest : public testing::Test {
protected:
    void SetUp() override { process.Start(); }

    // The token comes from `as` but the path from `id`, so a test can aim one player's token at
    // another's save. Progress is text so that malformed values can be sent as well.
    engine::HttpResponse PutSave(const ServerRequests::SignedIn& as, const std::string& id, const std::string& bytes,
                                 const std::string& progress) const {
        return requests.Post("/players/" + id + "/save", bytes, as.token, {{"X-Progress", progress}});
    }
    // The body is sent as given, not built from a number, which lets tests post broken JSON.
    engine::HttpResponse PutScore(const ServerRequests::SignedIn& as, int board, const std::string& body) const {
        return requests.Post("/players/" + as.id + "/scores/" + std::to_string(board), body, as.token);
    }
    nlohmann::json Rank(const ServerRequests::SignedIn& as, int board) const {
        return ServerRequests::Json(requests.Get("/players/" + as.id + "/scores/" + std::to_string(board), as.token));
    }

    // Order matters: the process is built from the folder's path and the requests from the
    // process. Destruction runs in reverse, so the folder outlives the process object that uses
    // it.
    tests::TempFolder data{"player-data"};
    tests::ServerProcess process{data.Path()};
    ServerRequests requests{process};
};

TEST_F(PlayerDataTest, ASaveComesBackByteForByteWithItsProgress) {
    const auto player = requests.SignIn("Ann");
    // Before the first save the answer is 404, not an empty 200, so a new player can be told from
    // one with data.
    EXPECT_EQ(requests.Get("/players/" + player.id + "/save", player.token).status, 404);
    ASSERT_EQ(PutSave(player, player.id, BinarySave(), "42").status, 200);
    const auto back = requests.Get("/players/" + player.id + "/save", player.token);
    ASSERT_EQ(back.status, 200);
    EXPECT_EQ(back.BodyText(), BinarySave());

    ASSERT_EQ(PutSave(player, player.id, "newer", "43").status, 200);
    EXPECT_EQ(requests.Get("/players/" + player.id + "/save", player.token).BodyText(), "newer");
}

TEST_F(PlayerDataTest, ATokenReachesOnlyItsOwnPlayersSaveAndScores) {
    const auto ann = requests.SignIn("Ann");
    const auto bob = requests.SignIn("Bob");
    ASSERT_EQ(PutSave(ann, ann.id, "ann's save", "10").status, 200);
    ASSERT_EQ(PutScore(ann, 0, R"({"score": 10})").status, 200);

    EXPECT_EQ(requests.Get("/players/" + ann.id + "/save", bob.token).status, 403);
    EXPECT_EQ(PutSave(bob, ann.id, "overwritten", "99").status, 403);
    EXPECT_EQ(requests.Post("/players/" + ann.id + "/scores/0", R"({"score": 99})", bob.token).status, 403);
    EXPECT_EQ(requests.Get("/players/" + ann.id + "/scores/0", bob.token).status, 403);
    // Has no player behind it, so it gets 401 like a request with no token; Bob's valid token on
    // Ann's data gets 403.
    const std::string unknown(64, 'a');
    EXPECT_EQ(requests.Get("/players/" + ann.id + "/save", unknown).status, 401);
    EXPECT_EQ(requests.Get("/players/" + ann.id + "/save").status, 401);

    // Bob's attempts carried a higher progress and score than Ann's own, so had either got
    // through, it would show here.
    EXPECT_EQ(requests.Get("/players/" + ann.id + "/save", ann.token).BodyText(), "ann's save");
    EXPECT_EQ(Rank(ann, 0)["rank"], 1);
    EXPECT_EQ(ServerRequests::Json(requests.Get("/leaderboards/0"))["entries"][0]["score"], 10);
}

TEST_F(PlayerDataTest, MalformedAndOversizedRequestsAreRefusedAndChangeNothing) {
    const auto ann = requests.SignIn("Ann");
    ASSERT_EQ(PutSave(ann, ann.id, "kept", "5").status, 200);
    ASSERT_EQ(PutScore(ann, 0, R"({"score": 5})").status, 200);
    const std::string save = "/players/" + ann.id + "/save";
    // The requests are sent while this array is being filled, in the order written; the loop below
    // only compares answers. The first oversized save is 4 MiB plus one byte (4194305), the second
    // a full 5 MiB, and both expect 413. The name too long has 26 letters.
    const struct {
        const char* label;
        engine::HttpResponse response;
        long status;
    } cases[] = {
        {"no progress", requests.Post(save, "x", ann.token), 400},
        {"negative progress", PutSave(ann, ann.id, "x", "-1"), 400},
        {"progress not a number", PutSave(ann, ann.id, "x", "12abc"), 400},
        {"empty save", PutSave(ann, ann.id, "", "6"), 400},
        {"save too long", PutSave(ann, ann.id, std::string((4u << 20) + 1, 's'), "6"), 413},
        {"body past the server's cap", PutSave(ann, ann.id, std::string((5u << 20), 's'), "6"), 413},
        {"score not JSON", PutScore(ann, 0, "score=9"), 400},
        {"score not an object", PutScore(ann, 0, "[9]"), 400},
        {"negative score", PutScore(ann, 0, R"({"score": -1})"), 400},
        {"score too high", PutScore(ann, 0, R"({"score": 1000000001})"), 400},
        {"fractional score", PutScore(ann, 0, R"({"score": 9.5})"), 400},
        {"score as text", PutScore(ann, 0, R"({"score": "9"})"), 400},
        {"no such board", PutScore(ann, 2, R"({"score": 9})"), 404},
        {"name too long", requests.Post("/players", R"({"name": "abcdefghijklmnopqrstuvwxyz"})"), 400},
        {"name with a control character", requests.Post("/players", "{\"name\": \"a\\u0007b\"}"), 400},
        {"name not UTF-8", requests.Post("/players", "{\"name\": \"\xff\xfe\"}"), 400},
        {"sign-in not an object", requests.Post("/players", "\"Ann\""), 400},
        {"list too long", requests.Get("/leaderboards/0?count=101"), 400},
        {"unknown endpoint", requests.Get("/players"), 404},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.response.status, c.status) << c.label << ": " << c.response.BodyText();
        // Every expected status is 400 or more, so this skips only a request that was wrongly
        // accepted, which the line above has already reported.
        if (c.response.status >= 400) {
            EXPECT_TRUE(ServerRequests::Json(c.response).contains("error")) << c.label << ": the answer says why";
        }
    }
    EXPECT_EQ(requests.Get(save, ann.token).BodyText(), "kept");
    EXPECT_EQ(ServerRequests::Json(requests.Get("/leaderboards/0"))["entries"][0]["score"], 5);
    // Nothing valid was posted to board 1, so its total must still be zero.
    EXPECT_EQ(ServerRequests::Json(requests.Get("/leaderboards/1"))["total"], 0);
}

TEST_F(PlayerDataTest, LeaderboardsKeepEachPlayersBestAndRankTiesTogether) {
    const auto ann = requests.SignIn("Ann");
    const auto bob = requests.SignIn("Bob");
    const auto cid = requests.SignIn("Cid");
    ASSERT_EQ(ServerRequests::Json(PutScore(ann, 0, R"({"score": 30})"))["score"], 30);
    // The answer carries the best score kept, not the one just posted: 12 after 30 still gives 30.
    ASSERT_EQ(ServerRequests::Json(PutScore(ann, 0, R"({"score": 12})"))["score"], 30) << "a lower score is no loss";
    PutScore(bob, 0, R"({"score": 30})");
    PutScore(cid, 0, R"({"score": 10})");
    PutScore(cid, 1, R"({"score": 3})");

    EXPECT_EQ(Rank(ann, 0), (nlohmann::json{{"rank", 1}, {"total", 3}}));
    EXPECT_EQ(Rank(bob, 0), (nlohmann::json{{"rank", 1}, {"total", 3}}));
    // Two players stand above Cid, so the rank is 3 and not 2: a tie uses up the places it covers.
    EXPECT_EQ(Rank(cid, 0), (nlohmann::json{{"rank", 3}, {"total", 3}}));
    EXPECT_EQ(Rank(cid, 1), (nlohmann::json{{"rank", 1}, {"total", 1}}));
    // Rank 0 stands for a player without a score on that board; the total of 1 is Cid.
    EXPECT_EQ(Rank(ann, 1), (nlohmann::json{{"rank", 0}, {"total", 1}})) << "no score on the Moon's board";

    // The count shortens the list but not the total, which still includes Cid. Ann's row is
    // expected before Bob's although both have rank 1, so the order within the tie is checked too.
    const auto board = ServerRequests::Json(requests.Get("/leaderboards/0?count=2"));
    EXPECT_EQ(board["total"], 3);
    ASSERT_EQ(board["entries"].size(), 2u);
    EXPECT_EQ(board["entries"][0], (nlohmann::json{{"rank", 1}, {"name", "Ann"}, {"score", 30}}));
    EXPECT_EQ(board["entries"][1], (nlohmann::json{{"rank", 1}, {"name", "Bob"}, {"score", 30}}));
}

TEST_F(PlayerDataTest, ACrashReportIsStoredWithItsSaveByteForByte) {
    // Values are percent-escaped, as a raw line break cannot stand in a header; %0A must come back
    // as a newline in the stored exception.
    const std::string headersOfTheGame[][2] = {
        {"device", "Linux%20x86_64"}, {"version", "0.1.0"}, {"point", "persistent_manager.save"},
        {"game", "Brick%20Spire"}, {"exception", "bad%0Adisk"}, {"stacktrace", "at%20Save()"}};
    engine::HttpHeaders headers;
    for (const auto& [name, value] : headersOfTheGame) headers.push_back({name, value});
    // Must stay the last header, because the second post changes it through back().
    headers.push_back({"Content-Type", "multipart/form-data"});
    const auto answer = requests.Post("/crash.php", BinarySave(), "", headers);
    ASSERT_EQ(answer.status, 200) << answer.BodyText();

    headers.back().second = "text/plain";
    EXPECT_EQ(requests.Post("/crash.php", "x", "", headers).status, 400);
    // The server is ended before the test opens the same data folder through its own Storage.
    process.Kill(SIGTERM);

    server::Storage storage(data.Path());
    const auto crash = storage.GetCrash(ServerRequests::Json(answer)["id"]);
    ASSERT_TRUE(crash.has_value());
    EXPECT_EQ(std::string(crash->body.begin(), crash->body.end()), BinarySave());
    EXPECT_EQ(crash->point, "persistent_manager.save");
    EXPECT_EQ(crash->game, "Brick Spire") << "header values are kept unescaped";
    EXPECT_EQ(crash->exception, "bad\ndisk");
    // The id after the accepted report holds nothing, so the refused text/plain post left no
    // record there.
    EXPECT_FALSE(storage.GetCrash(ServerRequests::Json(answer)["id"].get<int64_t>() + 1).has_value());
}

// Stands outside the fixture because it needs its own rate argument when the process is built.
TEST(FloodingClient, IsSlowedDownWhileOthersGoOn) {
    tests::TempFolder data{"flood"};
    tests::ServerProcess process{data.Path(), {"--rate", "1"}};
    process.Start();
    ServerRequests requests{process};
    const auto flooder = requests.SignIn("Flo");
    const auto calm = requests.SignIn("Cal");
    int refused = 0;
    for (int i = 0; i < 30; ++i) {
        const auto response = requests.Get("/time.php", flooder.token);
        if (response.status == 429) ++refused;
    }
    // Up to 10 of the 30 may pass: the burst of 2 and one more for each second the loop takes,
    // which leaves a slow machine about eight seconds.
    EXPECT_GE(refused, 20) << "a burst of 2 at 1 a second lets few of 30 quick requests through";
    // Both players call from this same test process, so a 200 here needs a limit that tells their
    // tokens apart.
    EXPECT_EQ(requests.Get("/time.php", calm.token).status, 200);
}

} // namespace
