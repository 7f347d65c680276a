#pragma once

#include <string>

namespace game::testing {

// A small balance table: yields 3 + i on the diagonal; type 1 costs 40 of resource 0, type 2 costs
// 60 of resource 0 and 20 of resource 1, type 3 costs 10 of resource 1 and 30 of resource 2 (each
// entry times the scale 10); types 4 to 7 cost nothing. Rows end in CR LF.
inline std::string TestCostTable() {
    std::string text;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            int value = row == column ? 3 + row : 0;
            if (row == 0 && column == 1) value = -4;
            if (row == 0 && column == 2) value = -6;
            if (row == 1 && column == 2) value = -2;
            if (row == 1 && column == 3) value = -1;
            if (row == 2 && column == 3) value = -3;
            text += std::to_string(value) + (column < 9 ? "\t" : "\r\n");
        }
    }
    return text;
}

}  // namespace game::testing
