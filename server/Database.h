#pragma once

#include <filesystem>
#include <string_view>

#include "server/Statement.h"

namespace server {

// One connection to the server's SQLite file, in write-ahead-log mode with full syncs, so a
// committed transaction survives a kill or a power cut. A connection is used by one thread at a time.
class Database {
public:
    explicit Database(const std::filesystem::path& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL that gives no rows (several statements allowed).
    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(db, sql); }
    // The row id of the last insert on this connection.
    int64_t LastInsertId() const;

private:
    sqlite3* db = nullptr;
};

} // namespace server
