#pragma once

#include <cstdint>
#include <vector>

#include "game/core/SettingsV2.h"

namespace game {

// A save root as the bytes of the current format, before enciphering, with what the check after
// writing compares: the number of names in the string table and the table's size in bytes.
struct EncodedSave {
    std::vector<uint8_t> bytes;
    int stringCount = 0;
    uint32_t tableSize = 0;
};

// Writes a save root in the current format (version 5): a little-endian record of fixed-width
// fields whose floor names are gathered into a string table at the end. Every value is checked
// against what its field can hold before anything is written, so a root past the format's limits
// (more than 255 entries under a one-byte count, more than 255 names, a tier past 65535) fails
// with SaveFormatError naming the field instead of writing a file that reads back wrong.
class SaveEncoder {
public:
    static EncodedSave Encode(const SettingsV2& settings);
};

}  // namespace game
