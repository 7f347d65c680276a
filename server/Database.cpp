#include "server/Database.h"

#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace server {

Database::Database(const std::filesystem::path& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it holds the message, so the
        // text is copied before the handle is closed.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open the database " + path.string() + ": " + message);
    }
    // Another connection's write lock is waited for rather than failed on.
    sqlite3_busy_timeout(db, 10000);
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
}

Database::~Database() { sqlite3_close(db); }

void Database::Exec(std::string_view sql) {
    char* error = nullptr;
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The text is copied first because SQLite allocated it and sqlite3_free releases it.
        const std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw std::runtime_error("database error: " + message + " in '" + text + "'");
    }
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db); }

} // namespace server
