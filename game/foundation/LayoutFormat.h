#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Layout.h"

namespace game {

// A layout that cannot be read or written; the message names the layout.
class LayoutFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The compact byte form of a floor layout: three size bytes, the eight lists (ceiling, floor, stairs,
// outerWalls, innerWalls, doors, furniture, bonus), each a 16-bit count and its records, then a
// 16-bit count of wall ids and one byte per id. Little-endian; no header.
class LayoutFormat {
public:
    static constexpr uint8_t XS_MASK = 1;
    static constexpr uint8_t YS_MASK = 2;
    static constexpr uint8_t ZS_MASK = 4;
    static constexpr uint8_t D_MASK = 7;
    static constexpr uint8_t ITEM_MASK = 64;
    // Largest width and depth: the floor grid.
    static constexpr int GRID = 30;
    // Largest height in levels: the building window.
    static constexpr int MAX_HEIGHT = 40;
    // Longest LEB128 length prefix.
    static constexpr int MAX_LENGTH_BYTES = 5;

    // Reads a whole layout. Every read is checked against the end of the bytes and every cell against
    // the layout's size; a bad layout is rejected whole with a LayoutFormatError naming `name`.
    static Floor Decode(const std::vector<uint8_t>& bytes, std::string_view name);
    // Writes a layout. Rotations are taken modulo 360 (negatives included) and stored in steps of
    // 45 degrees; values that do not fit the format throw a LayoutFormatError naming `name`.
    static std::vector<uint8_t> Encode(const Floor& floor, std::string_view name);
};

}  // namespace game
