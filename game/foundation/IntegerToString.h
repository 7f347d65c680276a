#pragma once

#include <array>
#include <string>

namespace game {

// The cached texts "0" to "999", made once and shared; counters redrawn every frame use them so
// small values build no new text.
class IntegerToString {
public:
    static constexpr int COUNT = 1000;
    // The text of i, for 0 <= i < 1000.
    static const std::string& Get(int i) { return Table()[static_cast<std::size_t>(i)]; }
    static const std::array<std::string, COUNT>& Table();
};

}  // namespace game
