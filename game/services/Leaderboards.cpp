/*
 * Drives the sign-in through its three states and lets score reports and rank requests pass only
 * while signed in. A rank request goes out through PlatformsFeatures, and its answer reaches
 * SetUserRank only if the same board is still current.
 */
#include "game/services/Leaderboards.h"

#include "game/services/PlatformsFeatures.h"

namespace game {

void Leaderboards::Reset() {
    status = AuthStatus::NOT_AUTHENTICATED;
    currentLeaderboardId = LEADERBOARD_IDS[0];
    userRank = 0;
}

void Leaderboards::Login() {
    if (status != AuthStatus::NOT_AUTHENTICATED || !gamesService) return;
    // Set before the call, because a service may answer inside Authenticate, as LocalGamesService
    // does; setting it afterwards would overwrite the answer.
    status = AuthStatus::IN_PROCESS;
    gamesService->Authenticate([](bool success) { Authenticated(success); });
}

void Leaderboards::Authenticated(bool success) {
    status = success ? AuthStatus::AUTHENTICATED : AuthStatus::NOT_AUTHENTICATED;
    GetScores();
    if (success) PlatformsFeatures::GamesServiceLogged();
}

void Leaderboards::GetScores() {
    if (status == AuthStatus::AUTHENTICATED) PlatformsFeatures::GetUserRank(currentLeaderboardId);
}

void Leaderboards::Report(int level) {
    if (status == AuthStatus::AUTHENTICATED && gamesService) gamesService->ReportScore(currentLeaderboardId, level);
}

void Leaderboards::Show() {
    if (status != AuthStatus::AUTHENTICATED) Login();
    else if (gamesService) gamesService->ShowLeaderboard(currentLeaderboardId);
}

void Leaderboards::SetUserRank(int rank, int total) {
    if (rank == 0 || total == 0) return;
    // Of 200 entries, rank 1 gives 1.0, rank 51 gives 1 - 50/200 = 0.75 and the last gives 0.005,
    // so 0 stays free to mean no rank.
    userRank = 1.0 - static_cast<double>(rank - 1) / static_cast<double>(total);
}

void Leaderboards::SwitchLeaderboard(int index) {
    userRank = 0;
    // An index other than 0 or 1 throws here; a negative one becomes a huge size_t first.
    currentLeaderboardId = LEADERBOARD_IDS.at(static_cast<std::size_t>(index));
    GetScores();
}

} // namespace game
