/*
 * Plays the part of an online leaderboard with a map of best scores, read once at construction and
 * rewritten whole at each new record. Callbacks run before the call that takes them returns, so
 * callers must have their own state ready first.
 */
#include "game/services/LocalGamesService.h"

#include <fstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace game {

LocalGamesService::LocalGamesService(std::filesystem::path file) : file(std::move(file)) {
    // The parameter of the same name has been moved from, so the member must be named through
    // `this`.
    std::ifstream in(this->file);
    if (!in) return;
    // With exceptions off, broken or empty text gives a discarded value, which is not an object
    // and so lands in the branch below.
    const auto scores = engine::JsonValue::parse(in, nullptr, false);
    if (!scores.is_object()) {
        engine::Log::Warning("local leaderboard {} is unreadable; it starts anew", this->file.string());
        return;
    }
    for (const auto& [board, score] : scores.items()) {
        if (score.is_number_integer()) best[board] = score.get<int64_t>();
    }
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, int64_t score) {
    // A new board starts at 0 here, so a score of 0 or less is never kept.
    int64_t& kept = best[leaderboardId];
    if (score <= kept) return;
    kept = score;
    try {
        // The map already holds the new best, so a failed write loses nothing during this run, and
        // the next record writes every board again.
        engine::AtomicFile::Write(file, engine::JsonValue(best).dump());
    } catch (const std::exception& error) {
        engine::Log::Warning("local leaderboard not kept: {}", error.what());
    }
}

void LocalGamesService::LoadUserRank(const std::string& leaderboardId,
                                     std::function<void(std::optional<LeaderboardRank>)> done) {
    // A board without a positive score has no rank; any other is first of one.
    if (Best(leaderboardId) > 0) done(LeaderboardRank{1, 1});
    else done(std::nullopt);
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    engine::Log::Info("leaderboard {} (this device): best {} floors", leaderboardId, Best(leaderboardId));
}

int64_t LocalGamesService::Best(const std::string& leaderboardId) const {
    const auto it = best.find(leaderboardId);
    return it == best.end() ? 0 : it->second;
}

} // namespace game
