/*
 * Builds the texts of 0 to 999 on the first call and returns the same array on later calls.
 */
#include "game/foundation/IntegerToString.h"

namespace game {

const std::array<std::string, IntegerToString::COUNT>& IntegerToString::Table() {
    static const std::array<std::string, COUNT> table = [] {
        std::array<std::string, COUNT> texts;
        for (int i = 0; i < COUNT; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(i);
        return texts;
    }();
    return table;
}

}  // namespace game
