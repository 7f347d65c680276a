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

private:
    static inline LeaderboardService* service_ = nullptr;
};

}  // namespace game
