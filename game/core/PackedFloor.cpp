/*
 * Converts a floor to and from the 32-bit form of the save's history. Pack takes the name indices
 * from its caller, and Unpack leaves the names for the caller to fill in through LayoutIndex and
 * PaletteIndex.
 */
#include "game/core/PackedFloor.h"

#include <string>

#include "game/core/ByteReader.h"

namespace game {

uint32_t PackedFloor::Pack(const FloorSettings& floor, int layoutIndex, int paletteIndex) {
    auto checkDelta = [](int delta, const char* name) {
        if (delta < MIN_DELTA || delta > MAX_DELTA) {
            throw SaveFormatError(std::string(name) + " " + std::to_string(delta) + " is outside -15..16");
        }
        // Maps -15..16 onto 0..31, exactly five bits: -3 is stored as 12.
        return static_cast<uint32_t>(delta + 15);
    };
    if (floor.deg % 90 != 0 || floor.deg <= -360 || floor.deg >= 360) {
        throw SaveFormatError("rotation " + std::to_string(floor.deg) + " is no quarter turn");
    }
    // Adding 360 keeps the remainder non-negative: -90 becomes 270, stored as 3 turns.
    uint32_t turns = static_cast<uint32_t>((floor.deg + 360) % 360 / 90);
    return static_cast<uint32_t>(layoutIndex) | (static_cast<uint32_t>(paletteIndex) << 8) |
           (checkDelta(floor.deltaX, "deltaX") << 16) | (checkDelta(floor.deltaZ, "deltaZ") << 21) |
           (floor.isRandDelta ? 1u << 26 : 0) | (floor.flipX ? 1u << 27 : 0) | (floor.flipZ ? 1u << 28 : 0) |
           (turns << 29);
}

FloorSettings PackedFloor::Unpack(uint32_t packed) {
    FloorSettings floor;
    floor.deltaX = static_cast<int>((packed >> 16) & 0x1F) - 15;
    floor.deltaZ = static_cast<int>((packed >> 21) & 0x1F) - 15;
    floor.isRandDelta = (packed >> 26) & 1;
    floor.flipX = (packed >> 27) & 1;
    floor.flipZ = (packed >> 28) & 1;
    // Three bits can hold 0 to 7, but Pack writes only 0 to 3.
    int turns = static_cast<int>(packed >> 29);
    if (turns > 3) throw SaveFormatError("floor rotation of " + std::to_string(turns * 90) + " degrees");
    floor.deg = turns * 90;
    return floor;
}

}  // namespace game
