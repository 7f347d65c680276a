#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/GamesService.h"

namespace game {

// A scripted games service: it keeps the sign-in and rank requests for the test to answer and
// records scores and screens shown.
class FakeGamesService : public GamesService {
public:
    struct RankRequest {
        std::string leaderboardId;
        std::function<void(std::optional<LeaderboardRank>)> done;
    };
    std::vector<std::function<void(bool)>> signIns;
    std::vector<std::string> reports;  // "board:score"
    std::vector<RankRequest> rankRequests;
    std::vector<std::string> screens;

    void Authenticate(std::function<void(bool)> done) override { signIns.push_back(std::move(done)); }
    void ReportScore(const std::string& id, int64_t score) override {
        reports.push_back(id + ":" + std::to_string(score));
    }
    void LoadUserRank(const std::string& id, std::function<void(std::optional<LeaderboardRank>)> done) override {
        rankRequests.push_back({id, std::move(done)});
    }
    void ShowLeaderboard(const std::string& id) override { screens.push_back(id); }
};

}  // namespace game
