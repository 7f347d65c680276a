#pragma once

#include <optional>
#include <string>

namespace game {

// One cell of a floor layout: palette index, position, rotation, mirror flags and an optional item.
struct BlockType {
    int id = 0;                    // index into the floor's palette
    int x = 0;                     // cell column
    int y = 0;                     // level within the floor; may be negative for stairs
    int z = 0;                     // cell row
    int d = 0;                     // rotation about y in degrees
    int xs = 0;                    // -1 mirrored along x; anything else not mirrored
    int zs = 0;                    // -1 mirrored along z
    int ys = 0;                    // -1 upside down
    std::optional<std::string> i;  // item block placed in the same cell

    bool operator==(const BlockType&) const = default;
};

}  // namespace game
