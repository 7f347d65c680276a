#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One prepared SQLite statement. Parameters are bound by position from 1; Step runs it one row at
// a time. Errors throw std::runtime_error with SQLite's message and the statement's text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::span<const uint8_t> bytes);

    // Runs to the next row; false when the statement is done.
    bool Step();
    // Runs a statement that gives no rows.
    void Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;
    std::vector<uint8_t> Blob(int column) const;

private:
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
    std::string sql;
};

} // namespace server
