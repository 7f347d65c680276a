#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/WriteQueue.h"

namespace server {

// A player as the server knows one: the public id others see and the name on leaderboards.
struct Player {
    int64_t rowId = 0;
    std::string id;
    std::string name;
};

struct CloudSave {
    std::vector<uint8_t> bytes;
    int64_t progress = 0;
};

struct Rank {
    int64_t rank = 0; // 1 for the first place; 0 without a score
    int64_t total = 0;
};

struct LeaderboardEntry {
    int64_t rank = 0;
    std::string name;
    int64_t score = 0;
};

// A crash report as it arrived: its header values (unescaped) and the body byte for byte.
struct CrashRecord {
    std::string device, version, point, game, exception, stacktrace;
    std::vector<uint8_t> body;
};

// The server's data in "server.db" of the data folder: players (with only the hash of their
// token), their cloud saves, their best score per leaderboard and the crash reports. Writes commit
// through the write queue before they return; reads share one connection.
class Storage {
public:
    explicit Storage(const std::filesystem::path& dataDir);

    // Adds a player; the id and the token's hash must be new.
    Player AddPlayer(const std::string& id, const std::string& tokenHash, const std::string& name);
    std::optional<Player> FindByTokenHash(const std::string& tokenHash);

    void PutSave(int64_t player, const std::string& key, const std::vector<uint8_t>& bytes, int64_t progress);
    std::optional<CloudSave> GetSave(int64_t player, const std::string& key);

    // Keeps the higher of the stored score and `score`; returns the one kept.
    int64_t ReportScore(int64_t player, int board, int64_t score);
    Rank GetRank(int64_t player, int board);
    std::vector<LeaderboardEntry> Top(int board, int count);
    int64_t CountScores(int board);

    int64_t AddCrash(const CrashRecord& crash);
    std::optional<CrashRecord> GetCrash(int64_t id);

private:
    WriteQueue writes;
    std::mutex readMutex;
    Database reader;
};

} // namespace server
