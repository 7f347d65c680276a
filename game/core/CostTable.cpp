/*
 * Parses the balance table from text: Split cuts it into lines and each line into fields, and Trim
 * strips a field before it is converted. The table is returned once all its cells have parsed, so
 * a caller gets a full table or an exception.
 */
#include "game/core/CostTable.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace game {
namespace {

// Keeps empty parts: two separators in a row yield an empty field, and empty text yields one empty
// part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view Trim(std::string_view s) {
    const char* space = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

CostTable CostTable::Parse(std::string_view text, const std::string& source) {
    CostTable table;
    std::vector<std::string_view> lines = Split(text, '\n');
    // A newline after the last row adds an empty extra line, so the check is for too few, not for
    // an exact count.
    if (lines.size() < SIZE) {
        throw std::runtime_error(source + ": expected " + std::to_string(SIZE) + " lines, found " +
                                 std::to_string(lines.size()));
    }
    for (int row = 0; row < SIZE; ++row) {
        std::vector<std::string_view> fields = Split(lines[row], '\t');
        if (fields.size() < SIZE) {
            throw std::runtime_error(source + ": line " + std::to_string(row + 1) + " has " +
                                     std::to_string(fields.size()) + " fields, expected " + std::to_string(SIZE));
        }
        for (int column = 0; column < SIZE; ++column) {
            std::string_view field = Trim(fields[column]);
            // from_chars accepts a minus sign but no plus, so a leading plus is dropped here.
            if (!field.empty() && field.front() == '+') field.remove_prefix(1);
            int value = 0;
            auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
            // The end check rejects trailing characters, as in "12a"; a number too large for int
            // arrives as an error code.
            if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
                throw std::runtime_error(source + ": line " + std::to_string(row + 1) + ", field " +
                                         std::to_string(column + 1) + ": '" + std::string(fields[column]) +
                                         "' is not a whole number");
            }
            table.values[row][column] = value;
        }
    }
    return table;
}

}  // namespace game
