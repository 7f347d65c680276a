#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

// `text` read as a decimal whole number from `low` to `high`, or nothing for anything else
// (signs other than a leading minus, spaces, trailing characters, values out of range).
inline std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t low, int64_t high) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

} // namespace server
