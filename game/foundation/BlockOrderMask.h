#pragma once

namespace game {

// Order flags carried by every handed-out block (BlockInfo::mask). The value 1 is not a flag.
struct BlockOrderMask {
    static constexpr int LAST = 2;
    static constexpr int FLOOR_OR_CEILING = 4;
    static constexpr int FIRST = 8;
    static constexpr int FIRST_OF_THE_FLOOR = 16;
    static constexpr int LAST_OF_THE_FLOOR = 32;
    static constexpr int BONUS = 64;
    static constexpr int BONUS_CHEST = 128;
    static constexpr int STAIRS = 256;
    static constexpr int FIRST_OF_THE_OUTER_WALLS = 512;
};

}  // namespace game
