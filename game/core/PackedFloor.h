#pragma once

#include <cstdint>

#include "game/foundation/FloorSettings.h"

namespace game {

// One floor of the save's history in 32 bits: the string-table indices of its layout (bits 0-7)
// and palette (8-15), deltaX + 15 (16-20), deltaZ + 15 (21-25), the random-offset flag (26),
// flipX (27), flipZ (28) and the rotation in quarter turns (29-31).
struct PackedFloor {
    static constexpr int MIN_DELTA = -15;
    static constexpr int MAX_DELTA = 16;

    // Packs a floor whose names have the given table indices; throws SaveFormatError for values
    // the 32 bits cannot hold (an offset out of -15..16, a rotation not a multiple of 90).
    static uint32_t Pack(const FloorSettings& floor, int layoutIndex, int paletteIndex);
    // The layout and palette indices of a packed floor.
    static int LayoutIndex(uint32_t packed) { return static_cast<int>(packed & 0xFF); }
    static int PaletteIndex(uint32_t packed) { return static_cast<int>((packed >> 8) & 0xFF); }
    // The floor without its names; throws SaveFormatError for a rotation past 270 degrees.
    static FloorSettings Unpack(uint32_t packed);
};

}  // namespace game
