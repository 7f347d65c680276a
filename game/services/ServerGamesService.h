#pragma once

#include "game/services/GamesService.h"

namespace game {

class ServerConnection;

// The games service on the game's own server: sign-in makes (or reuses) the player's account, and
// the two leaderboards are the server's boards 0 (the Earth) and 1 (the Moon). The leaderboard
// screen of a desktop is the log: the board's best ten, one line each.
class ServerGamesService : public GamesService {
public:
    explicit ServerGamesService(ServerConnection& connection) : connection(connection) {}

    void Authenticate(std::function<void(bool success)> done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score) override;
    void LoadUserRank(const std::string& leaderboardId,
                      std::function<void(std::optional<LeaderboardRank>)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

private:
    ServerConnection& connection;
};

} // namespace game
