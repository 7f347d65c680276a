#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The 10 by 10 balance table "cost_and_profit". Entry [i][j] with i < j is the base cost
// (negative) of a type-j floor in resource i; [j][j] is the base yield of type j.
struct CostTable {
    static constexpr int SIZE = 10;
    std::array<std::array<int, SIZE>, SIZE> values{};

    int At(int row, int column) const { return values.at(row).at(column); }

    // Reads 10 lines of at least 10 tab-separated integers (optional sign and white space,
    // CR before LF accepted); further lines and fields are ignored. Throws std::runtime_error
    // naming `source`, the line and the field when the text falls short or a field is no number.
    static CostTable Parse(std::string_view text, const std::string& source);
};

}  // namespace game
