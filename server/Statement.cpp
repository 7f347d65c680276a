/*
 * Owns one SQLite statement from prepare to finalize. Values are bound first, with calls that
 * chain because each returns the statement; Step then moves to a row, and the column readers copy
 * values out of it. Those readers count columns from 0 and need a Step that returned true. Failed
 * calls to prepare, bind and step end in Fail, which throws.
 */
#include "server/Statement.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {

Statement::Statement(sqlite3* db, std::string_view sql) : db(db), sql(sql) {
    // The member copy is compiled and also kept for Fail's message. If this throws, the destructor
    // does not run, but SQLite leaves the handle null on failure, so nothing leaks.
    if (sqlite3_prepare_v2(db, this->sql.c_str(), static_cast<int>(this->sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        Fail("prepare");
    }
}

Statement::~Statement() { sqlite3_finalize(statement); }

void Statement::Fail(const char* what) const {
    throw std::runtime_error(std::string("database ") + what + " failed: " + sqlite3_errmsg(db) + " in '" + sql + "'");
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) Fail("bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's string may be
    // gone before Step.
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::BindBlob(int index, std::span<const uint8_t> bytes) {
    // A zero-length blob, not NULL, for an empty body.
    const int result = bytes.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                                     : sqlite3_bind_blob(statement, index, bytes.data(),
                                                         static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    if (result != SQLITE_OK) Fail("bind");
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail("step");
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement, column); }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The size is asked for after the text, so it counts the converted UTF-8 bytes; NULL becomes
    // an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::vector<uint8_t> Statement::Blob(int column) const {
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return data ? std::vector<uint8_t>(data, data + size) : std::vector<uint8_t>();
}

} // namespace server
