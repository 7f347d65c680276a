#pragma once

#include <array>
#include <string>

#include "game/services/GamesService.h"

namespace game {

// The games service's two leaderboards, one per location (0 the Earth, 1 the Moon): sign-in, the
// floor count as score at the end of every floor, and the player's standing as a share between
// 0 and 1 for the end-of-floor texts. A successful sign-in also opens the way to the cloud save.
class Leaderboards {
public:
    enum class AuthStatus { AUTHENTICATED = 0, NOT_AUTHENTICATED = 1, IN_PROCESS = 2 };

    // The games-service ids of the two leaderboards (settings of the account).
    static inline std::array<std::string, 2> LEADERBOARD_IDS{"earth", "moon"};

    // Installs the games service (not owned); without one nothing is signed in or reported.
    static void SetService(GamesService* service) { gamesService = service; }
    static GamesService* Service() { return gamesService; }
    // Back to a run's start: signed out, the Earth's board, no rank (tests).
    static void Reset();

    // Starts a sign-in unless one has started or succeeded.
    static void Login();
    // The sign-in's answer.
    static void Authenticated(bool success);
    // Asks for the player's rank on the current leaderboard, when signed in.
    static void GetScores();
    // Reports `level` as the score on the current leaderboard, when signed in.
    static void Report(int level);
    // Opens the service's leaderboard screen, or signs in first.
    static void Show();
    // `UserRank` from a rank (1 for the first place) among `total` entries; zeros change nothing.
    static void SetUserRank(int rank, int total);
    // Makes location `index`'s leaderboard current and fetches the player's rank on it.
    static void SwitchLeaderboard(int index);

    // The share of the leaderboard's entries at or below the player's, 1 for the first place; 0
    // while no rank has come for the current leaderboard.
    static double UserRank() { return userRank; }
    static AuthStatus Status() { return status; }
    static const std::string& CurrentLeaderboardId() { return currentLeaderboardId; }

private:
    static inline GamesService* gamesService = nullptr;
    static inline AuthStatus status = AuthStatus::NOT_AUTHENTICATED;
    static inline std::string currentLeaderboardId = "earth";
    static inline double userRank = 0;
};

}  // namespace game
