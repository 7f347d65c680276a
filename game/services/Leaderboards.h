#pragma once

namespace game {

// The games service's leaderboards; the platform services install the real client.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    // Reports the floor number as the score on the current leaderboard, when signed in.
    virtual void Report(int floor) = 0;
    // Asks for the player's rank on the current leaderboard, when signed in.
    virtual void GetScores() = 0;
    // Makes a location's leaderboard current: 0 the Earth, 1 the Moon.
    virtual void SwitchLeaderboard(int index) = 0;
};

// Static access to the leaderboards; calls do nothing while no client is installed.
class Leaderboards {
public:
    static void SetService(LeaderboardService* service) { service_ = service; }
    static void Report(int floor) {
        if (service_) service_->Report(floor);
    }
    static void GetScores() {
        if (service_) service_->GetScores();
    }
    static void SwitchLeaderboard(int index) {
        if (service_) service_->SwitchLeaderboard(index);
    }
    // The player's standing on the current leaderboard: the share of players at or below the
    // player, 1 for the best; 0 until a rank has been fetched.
    static float UserRank() { return userRank; }
    // Set by the client when a rank comes.
    static inline float userRank = 0;

private:
    static inline LeaderboardService* service_ = nullptr;
};

}  // namespace game
