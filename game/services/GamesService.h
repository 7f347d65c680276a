#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

// The player's place on a leaderboard: 1 for the first, and the number of entries.
struct LeaderboardRank {
    int rank = 0;
    int total = 0;
};

// The games service: sign-in, scores on leaderboards named by their ids, the player's rank and the
// service's own leaderboard screen. Answers arrive on the main thread.
class GamesService {
public:
    virtual ~GamesService() = default;
    // Configures the service with saved games, makes it active and signs in, prompting at most once.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
    // The signed-in player's rank on a leaderboard, or nothing (failure, no score of the player).
    virtual void LoadUserRank(const std::string& leaderboardId,
                              std::function<void(std::optional<LeaderboardRank>)> done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace game
