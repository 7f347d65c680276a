/*
 * Records scores and reads ranks and leaderboards. The two handlers under a player's path first
 * have PlayerAuth::Require match the token, while a leaderboard can be read without one. Each
 * handler then checks the board number, and after that its own input, before it calls the storage.
 * Results go out through Replies::Json.
 */
#include "server/ScoreEndpoints.h"

#include <optional>
#include <string>

#include <httplib.h>

#include "server/PlayerAuth.h"
#include "server/Replies.h"
#include "server/Storage.h"
#include "server/WholeNumber.h"

namespace server {

namespace {

// Bytes allowed in a score report, which needs just one number.
constexpr std::size_t MAX_SCORE_BODY = 256;
constexpr int DEFAULT_LIST = 10;

void PutScore(const httplib::Request& request, httplib::Response& response, Storage& storage) {
    const auto player = PlayerAuth::Require(request, response, storage, request.matches[1]);
    if (!player) return;
    // The route accepts any run of digits, so the range is checked here: with two boards, 0 and 1
    // pass and 2 gets 404.
    const auto board = ParseWholeNumber(request.matches[2].str(), 0, ScoreEndpoints::BOARDS - 1);
    if (!board) return Replies::Error(response, 404, "no such leaderboard");
    const auto body = Replies::JsonObjectBody(request, response, MAX_SCORE_BODY);
    if (!body) return;
    const auto score = body->find("score");
    // The order matters: the field must exist before it is read, and be a whole number before it
    // is compared. A value written as 5.0 is a floating-point number in JSON and is refused.
    if (score == body->end() || !score->is_number_integer() || *score < 0 || *score > ScoreEndpoints::MAX_SCORE) {
        return Replies::Error(response, 400, "'score' must be a whole number from 0 to 1000000000");
    }
    // The answer carries what the storage returns, which can differ from the score just sent when
    // an earlier one was better.
    const int64_t kept = storage.ReportScore(player->rowId, static_cast<int>(*board), score->get<int64_t>());
    Replies::Json(response, 200, {{"score", kept}});
}

void GetRank(const httplib::Request& request, httplib::Response& response, Storage& storage) {
    // The token is checked before the board, so a request without a valid one gets 401 even for a
    // board that doesn't exist.
    const auto player = PlayerAuth::Require(request, response, storage, request.matches[1]);
    if (!player) return;
    const auto board = ParseWholeNumber(request.matches[2].str(), 0, ScoreEndpoints::BOARDS - 1);
    if (!board) return Replies::Error(response, 404, "no such leaderboard");
    const Rank rank = storage.GetRank(player->rowId, static_cast<int>(*board));
    Replies::Json(response, 200, {{"rank", rank.rank}, {"total", rank.total}});
}

void GetBoard(const httplib::Request& request, httplib::Response& response, Storage& storage) {
    const auto board = ParseWholeNumber(request.matches[1].str(), 0, ScoreEndpoints::BOARDS - 1);
    if (!board) return Replies::Error(response, 404, "no such leaderboard");
    int count = DEFAULT_LIST;
    // A missing count means 10. One that is given must lie from 1 to 100; 0 or 101 is refused, not
    // moved into range.
    if (request.has_param("count")) {
        const auto parsed = ParseWholeNumber(request.get_param_value("count"), 1, ScoreEndpoints::MAX_LIST);
        if (!parsed) return Replies::Error(response, 400, "'count' must be from 1 to 100");
        count = static_cast<int>(*parsed);
    }
    // Made an array explicitly, so a board without scores gives [] where a default value would
    // give null.
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const LeaderboardEntry& entry : storage.Top(static_cast<int>(*board), count)) {
        entries.push_back({{"rank", entry.rank}, {"name", entry.name}, {"score", entry.score}});
    }
    // The total comes from a separate count of the board, so it isn't limited by how many entries
    // were asked for.
    Replies::Json(response, 200, {{"total", storage.CountScores(static_cast<int>(*board))}, {"entries", entries}});
}

} // namespace

// POST and GET share one path pattern and differ only by method. Its captures are the player id
// and then the board, whereas the leaderboard path has the board as its first.
void ScoreEndpoints::Register(httplib::Server& server, Storage& storage) {
    const std::string scores = "/players/([0-9a-f]{16})/scores/([0-9]+)";
    server.Post(scores, [&storage](const httplib::Request& request, httplib::Response& response) {
        PutScore(request, response, storage);
    });
    server.Get(scores, [&storage](const httplib::Request& request, httplib::Response& response) {
        GetRank(request, response, storage);
    });
    server.Get("/leaderboards/([0-9]+)", [&storage](const httplib::Request& request, httplib::Response& response) {
        GetBoard(request, response, storage);
    });
}

} // namespace server
