/*
 * Turns leaderboard ids into the server's board numbers and talks to those boards through the
 * shared connection. Authenticate passes straight to the connection's sign-in; reporting a score
 * and asking for a rank do nothing on the server until that has succeeded. Answers come back later
 * through callbacks, and a failed one ends as a log warning or as no rank, not as an exception.
 */
#include "game/services/ServerGamesService.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/services/Leaderboards.h"
#include "game/services/ServerConnection.h"

namespace game {

namespace {

// The server's board number of a leaderboard id (the position in LEADERBOARD_IDS), or -1.
int BoardOf(const std::string& leaderboardId) {
    // The index itself is the board number, so the order of LEADERBOARD_IDS has to match the
    // server's: the first id gives 0, the second 1.
    for (std::size_t i = 0; i < Leaderboards::LEADERBOARD_IDS.size(); ++i) {
        if (Leaderboards::LEADERBOARD_IDS[i] == leaderboardId) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

void ServerGamesService::Authenticate(std::function<void(bool success)> done) { connection.SignIn(std::move(done)); }

// A score for an unknown board or before sign-in is dropped, not queued, and a failed report is
// only logged; the caller is told of neither.
void ServerGamesService::ReportScore(const std::string& leaderboardId, int64_t score) {
    const int board = BoardOf(leaderboardId);
    if (board < 0 || !connection.IsSignedIn()) return;
    engine::HttpRequest request = connection.Request("POST", "/players/{id}/scores/" + std::to_string(board));
    const std::string body = engine::JsonValue{{"score", score}}.dump();
    request.body.assign(body.begin(), body.end());
    request.headers.push_back({"Content-Type", "application/json"});
    connection.Send(std::move(request), [](engine::HttpResponse response) {
        if (!response.Ok()) engine::Log::Warning("score not reported: {}", response.error);
    });
}

// `done` gets none at once, before this returns, for an unknown board or without an account;
// otherwise it hears from the server's answer.
void ServerGamesService::LoadUserRank(const std::string& leaderboardId,
                                      std::function<void(std::optional<LeaderboardRank>)> done) {
    const int board = BoardOf(leaderboardId);
    if (board < 0 || !connection.IsSignedIn()) return done(std::nullopt);
    connection.Send(connection.Request("GET", "/players/{id}/scores/" + std::to_string(board)),
                    [done = std::move(done)](engine::HttpResponse response) {
                        const auto answer = engine::JsonValue::parse(response.BodyText(), nullptr, false);
                        // is_object() has to be tested before the members are looked up, since
                        // indexing a JSON list or text by name throws. Rank 0 counts as no rank:
                        // rank 3 with total 120 gives {3, 120}, while rank 0 with total 120 gives
                        // none.
                        if (!response.Ok() || !answer.is_object() || !answer["rank"].is_number_integer() ||
                            !answer["total"].is_number_integer() || answer["rank"] == 0) {
                            return done(std::nullopt);
                        }
                        done(LeaderboardRank{answer["rank"].get<int>(), answer["total"].get<int>()});
                    });
}

void ServerGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    const int board = BoardOf(leaderboardId);
    if (board < 0) return;
    connection.Send(connection.Request("GET", "/leaderboards/" + std::to_string(board)),
                    [leaderboardId](engine::HttpResponse response) {
                        const auto answer = engine::JsonValue::parse(response.BodyText(), nullptr, false);
                        if (!response.Ok() || !answer.is_object()) {
                            return engine::Log::Warning("leaderboard {} unavailable: {}", leaderboardId, response.error);
                        }
                        engine::Log::Info("leaderboard {}: {} players", leaderboardId, answer.value("total", 0));
                        for (const auto& entry : answer["entries"]) {
                            engine::Log::Info("  {}. {} {}", entry.value("rank", 0), entry.value("name", ""),
                                              entry.value("score", 0));
                        }
                    });
}

} // namespace game
