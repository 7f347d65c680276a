#pragma once

#include <cstdint>
#include <span>

#include "game/core/SettingsV2.h"

namespace game {

// Which variant of the binary record is read: the current one (versions 4 and 5; the booster
// section from version 5 on) or the one older releases kept inside their AES layer (any version,
// no booster section, characters only in version 3).
enum class SaveRecordKind { CURRENT, ENCIPHERED_UP_TO_3 };

// Reads a save record from its plain (deciphered) bytes. Every count and length is bounded by
// what remains of the record and every index by the string table; anything wrong throws
// SaveFormatError saying what and where. What the values mean to the game is checked afterwards
// (SaveChecks). A version other than 4
// or 5 in a current record is the error "Saving version is not last".
class SaveDecoder {
public:
    static SettingsV2 Decode(std::span<const uint8_t> plain, SaveRecordKind kind = SaveRecordKind::CURRENT);
};

}  // namespace game
