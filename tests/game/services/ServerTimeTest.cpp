// The server clock: the time endpoint's answer read into a moment, and the game's client against
// the real brickspire-server over HTTPS on a loopback port.
#include <gtest/gtest.h>

#include <httplib.h>

#include "engine/core/MainThreadQueue.h"
#include "game/core/Ticks.h"
#include "game/services/ServerTime.h"
#include "game/services/ServerTimeClient.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

TEST(ServerTime, AnswersAreReadByNameAndOnlyRealDatesGiveATime) {
    const auto at = [](int y, int mo, int d, int h, int mi, int s) { return Ticks::FromCivil(y, mo, d, h, mi, s); };
    struct Case {
        const char* body;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {R"({"year": 2021, "month": 3, "day": 14, "hour": 9, "minute": 5, "second": 30})", at(2021, 3, 14, 9, 5, 30)},
        {R"({"second": 30, "day": 14, "year": 2021, "other": "x", "month": 3, "hour": 9, "minute": 5})",
         at(2021, 3, 14, 9, 5, 30)},
        {R"({"year": 2021, "month": 3, "day": 14, "hour": 9, "minute": 5})", at(2021, 3, 14, 9, 5, 0)},
        {R"({"year": 2021, "day": 14, "hour": 9, "minute": 5, "second": 30})", std::nullopt},
        {R"({"year": 2021, "month": 2, "day": 30, "hour": 0, "minute": 0, "second": 0})", std::nullopt},
        {R"({"year": 2021, "month": "3", "day": 14, "hour": 9, "minute": 5, "second": 30})", std::nullopt},
        {R"({"year": 2021, "month": 3.5, "day": 14})", std::nullopt},
        {R"({"year": 99999999999, "month": 3, "day": 14})", std::nullopt},
        {R"([2021, 3, 14])", std::nullopt},
        {"", std::nullopt},
        {"<html>busy</html>", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerTime::Parse(c.body), c.expected) << c.body;
}

// Runs the main-thread queue until the client answers (at most about 20 s).
std::optional<std::optional<int64_t>> Ask(TimeSource& source) {
    std::optional<std::optional<int64_t>> answer;
    source.GetTime([&](std::optional<int64_t> now) { answer = now; });
    for (int i = 0; i < 2000 && !answer; ++i) {
        engine::MainThreadQueue::Main().RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return answer;
}

TEST(ServerTimeClient, TheGamesServerAnswersTheTimeOverCheckedHttps) {
    tests::TempFolder data("time-server");
    tests::ServerProcess server(data.Path());
    server.Start();
    ServerTimeClient trusting(server.Url(""), server.CertificateFile().string());
    auto answer = Ask(trusting);
    ASSERT_TRUE(answer && *answer) << "no time from " << trusting.Url();
    EXPECT_NEAR(Ticks::SecondsBetween(**answer, Ticks::NowUtc()), 0.0, 5.0);
    // Without the server's certificate the exchange is refused: no time, not a wrong one.
    tests::LogCapture quiet;
    ServerTimeClient untrusting(server.Url(""));
    answer = Ask(untrusting);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
}

TEST(ServerTimeClient, FailuresAnswerNoTime) {
    tests::LogCapture quiet;
    tests::LoopbackServer server;
    server.Server().Get("/time.php", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"year": 2021, "month": 13, "day": 1})", "application/json");
    });
    server.Server().Get("/missing/time.php", [](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
    });
    server.Start();
    for (const std::string& base : {server.Url(""), server.Url("/missing"), std::string("https://127.0.0.1:1")}) {
        ServerTimeClient client(base);
        auto answer = Ask(client);
        ASSERT_TRUE(answer) << base << " did not answer in time";
        EXPECT_FALSE(*answer) << base;
    }
}

// The game pointed at the time server dates its clock by the server's answer.
class TimeServerGame : public tests::HeadlessGame {
protected:
    tests::TempFolder serverData{"time-server"};
    tests::ServerProcess server{serverData.Path()};
    TimeServerGame() {
        server.Start();
        commandLine.timeServer = server.Url("");
        commandLine.serverCa = server.CertificateFile().string();
    }
};

TEST_F(TimeServerGame, TheClockStartsAtTheServersTime) {
    // The answer comes over the network: frames run while the wall clock lets it arrive.
    ASSERT_TRUE(RunUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Levels().IsStarted();
    }, 2000));
    EXPECT_NEAR(Ticks::SecondsBetween(Levels().StartTimestamp(), Ticks::NowUtc()), 0.0, 10.0);
}

}  // namespace
}  // namespace game
