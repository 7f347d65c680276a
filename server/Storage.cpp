/*
 * Keeps players, saves, scores and crash reports in one SQLite file, with separate paths for
 * writing and reading. A write is a lambda handed to the queue; the caller blocks until it has
 * finished, so the lambda can capture locals by reference and leave results in them. A read locks
 * the shared connection, prepares its statement and copies the rows out before unlocking. Finding
 * no row is an ordinary answer, not an error.
 */
#include "server/Storage.h"

namespace server {

namespace {

// Runs at every start, and IF NOT EXISTS leaves existing tables and their rows alone. For the same
// reason, a column changed here does not reach a database that already has the table. The
// two-column primary keys are the conflict targets of the upserts below, which fail to prepare
// without a matching unique key.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS players (
    row_id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    token_hash TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    created_at INTEGER NOT NULL DEFAULT (unixepoch())
);
CREATE TABLE IF NOT EXISTS saves (
    player INTEGER NOT NULL REFERENCES players(row_id),
    key TEXT NOT NULL,
    bytes BLOB NOT NULL,
    progress INTEGER NOT NULL,
    updated_at INTEGER NOT NULL DEFAULT (unixepoch()),
    PRIMARY KEY (player, key)
);
CREATE TABLE IF NOT EXISTS scores (
    player INTEGER NOT NULL REFERENCES players(row_id),
    board INTEGER NOT NULL,
    score INTEGER NOT NULL,
    updated_at INTEGER NOT NULL DEFAULT (unixepoch()),
    PRIMARY KEY (player, board)
);
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score);
CREATE TABLE IF NOT EXISTS crashes (
    id INTEGER PRIMARY KEY,
    received_at INTEGER NOT NULL DEFAULT (unixepoch()),
    device TEXT NOT NULL, version TEXT NOT NULL, point TEXT NOT NULL, game TEXT NOT NULL,
    exception TEXT NOT NULL, stacktrace TEXT NOT NULL,
    body BLOB NOT NULL
);
)";

} // namespace

Storage::Storage(const std::filesystem::path& dataDir)
    : writes(dataDir / "server.db"), reader(dataDir / "server.db") {
    // Run waits for the commit, so the tables exist before any read can be prepared; a failure
    // here leaves the constructor as an exception.
    writes.Run([](Database& db) { db.Exec(SCHEMA); });
}

Player Storage::AddPlayer(const std::string& id, const std::string& tokenHash, const std::string& name) {
    Player player{0, id, name};
    writes.Run([&](Database& db) {
        // A repeated id or token hash breaks a UNIQUE rule, so the insert throws and no player is
        // returned.
        db.Prepare("INSERT INTO players (public_id, token_hash, name) VALUES (?, ?, ?)")
            .Bind(1, id).Bind(2, tokenHash).Bind(3, name).Run();
        // Must be read inside the job: once Run returns, the writer thread may already have
        // inserted rows for other callers.
        player.rowId = db.LastInsertId();
    });
    return player;
}

std::optional<Player> Storage::FindByTokenHash(const std::string& tokenHash) {
    // Declared before the statement, so it is released after the statement is finalized. The other
    // reads depend on the same order.
    std::lock_guard lock(readMutex);
    Statement query = reader.Prepare("SELECT row_id, public_id, name FROM players WHERE token_hash = ?");
    query.Bind(1, tokenHash);
    if (!query.Step()) return std::nullopt;
    return Player{query.Int(0), query.Text(1), query.Text(2)};
}

void Storage::PutSave(int64_t player, const std::string& key, const std::vector<uint8_t>& bytes, int64_t progress) {
    writes.Run([&](Database& db) {
        // The newest upload replaces the stored one even when its progress is lower. The time is
        // set by hand because a column default applies only to inserts.
        db.Prepare("INSERT INTO saves (player, key, bytes, progress) VALUES (?, ?, ?, ?) "
                   "ON CONFLICT (player, key) DO UPDATE SET bytes = excluded.bytes, progress = excluded.progress, "
                   "updated_at = unixepoch()")
            .Bind(1, player).Bind(2, key).BindBlob(3, bytes).Bind(4, progress).Run();
    });
}

std::optional<CloudSave> Storage::GetSave(int64_t player, const std::string& key) {
    std::lock_guard lock(readMutex);
    Statement query = reader.Prepare("SELECT bytes, progress FROM saves WHERE player = ? AND key = ?");
    query.Bind(1, player).Bind(2, key);
    if (!query.Step()) return std::nullopt;
    return CloudSave{query.Blob(0), query.Int(1)};
}

int64_t Storage::ReportScore(int64_t player, int board, int64_t score) {
    int64_t kept = score;
    writes.Run([&](Database& db) {
        // In the update, the bare column is the stored score and "excluded" holds the offered one:
        // stored 500 and offered 300 stay 500, while offered 700 becomes 700. The time changes
        // even when the score does not.
        db.Prepare("INSERT INTO scores (player, board, score) VALUES (?, ?, ?) "
                   "ON CONFLICT (player, board) DO UPDATE SET score = max(score, excluded.score), "
                   "updated_at = unixepoch()")
            .Bind(1, player).Bind(2, board).Bind(3, score).Run();
        // Reading back within the same job shows the result of this upsert before another job can
        // raise it.
        Statement query = db.Prepare("SELECT score FROM scores WHERE player = ? AND board = ?");
        query.Bind(1, player).Bind(2, board);
        if (query.Step()) kept = query.Int(0);
    });
    return kept;
}

// With scores 90, 70, 70 and 50, both 70s get rank 2 and the 50 gets rank 4, out of a total of 4.
// A player without a score gives the second query no row, so the rank keeps its default while the
// total still counts the board.
Rank Storage::GetRank(int64_t player, int board) {
    std::lock_guard lock(readMutex);
    Rank rank;
    Statement total = reader.Prepare("SELECT count(*) FROM scores WHERE board = ?");
    total.Bind(1, board);
    if (total.Step()) rank.total = total.Int(0);
    // Equal scores share a place: the rank is one more than the number of better scores.
    Statement better = reader.Prepare(
        "SELECT 1 + (SELECT count(*) FROM scores b WHERE b.board = s.board AND b.score > s.score) "
        "FROM scores s WHERE s.player = ? AND s.board = ?");
    better.Bind(1, player).Bind(2, board);
    if (better.Step()) rank.rank = better.Int(0);
    return rank;
}

std::vector<LeaderboardEntry> Storage::Top(int board, int count) {
    std::lock_guard lock(readMutex);
    // The window function gives ties the same places as GetRank: 1, 2, 2, 4 for 90, 70, 70, 50.
    // Places are computed before LIMIT cuts the list, and the row id gives tied players a fixed
    // order.
    Statement query = reader.Prepare(
        "SELECT rank() OVER (ORDER BY s.score DESC), p.name, s.score FROM scores s "
        "JOIN players p ON p.row_id = s.player WHERE s.board = ? ORDER BY s.score DESC, p.row_id LIMIT ?");
    query.Bind(1, board).Bind(2, count);
    std::vector<LeaderboardEntry> entries;
    while (query.Step()) entries.push_back({query.Int(0), query.Text(1), query.Int(2)});
    return entries;
}

int64_t Storage::CountScores(int board) {
    std::lock_guard lock(readMutex);
    Statement total = reader.Prepare("SELECT count(*) FROM scores WHERE board = ?");
    total.Bind(1, board);
    return total.Step() ? total.Int(0) : 0;
}

int64_t Storage::AddCrash(const CrashRecord& crash) {
    int64_t id = 0;
    writes.Run([&](Database& db) {
        // The body goes through BindBlob, so an empty one still satisfies NOT NULL.
        db.Prepare("INSERT INTO crashes (device, version, point, game, exception, stacktrace, body) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, crash.device).Bind(2, crash.version).Bind(3, crash.point).Bind(4, crash.game)
            .Bind(5, crash.exception).Bind(6, crash.stacktrace).BindBlob(7, crash.body).Run();
        id = db.LastInsertId();
    });
    return id;
}

std::optional<CrashRecord> Storage::GetCrash(int64_t id) {
    std::lock_guard lock(readMutex);
    Statement query = reader.Prepare(
        "SELECT device, version, point, game, exception, stacktrace, body FROM crashes WHERE id = ?");
    query.Bind(1, id);
    if (!query.Step()) return std::nullopt;
    // Filled by position: the SELECT's column order must match the field order of CrashRecord.
    return CrashRecord{query.Text(0), query.Text(1), query.Text(2), query.Text(3),
                       query.Text(4), query.Text(5), query.Blob(6)};
}

} // namespace server
