#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "game/services/GamesService.h"

namespace game {

// The games service of a game with no server: the sign-in always succeeds and each leaderboard
// keeps this device's best score in a small JSON file, so the player's standing is the first of one.
class LocalGamesService : public GamesService {
public:
    explicit LocalGamesService(std::filesystem::path file);

    void Authenticate(std::function<void(bool success)> done) override { done(true); }
    void ReportScore(const std::string& leaderboardId, int64_t score) override;
    void LoadUserRank(const std::string& leaderboardId,
                      std::function<void(std::optional<LeaderboardRank>)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

    int64_t Best(const std::string& leaderboardId) const;

private:
    std::filesystem::path file;
    std::map<std::string, int64_t> best;
};

} // namespace game
