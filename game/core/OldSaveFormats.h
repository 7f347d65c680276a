#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/core/SettingsV1.h"
#include "game/core/SettingsV2.h"

namespace game {

// The readers of the save formats of earlier releases, tried after the current one fails:
// the binary record of versions up to 3 inside an AES layer, and the first record generation as
// AES-enciphered JSON, as AES-enciphered LZMA-compressed BSON, and as the oldest binary object
// graph. Each reader only reads data: nothing in a file picks a type or code to run.
class OldSaveFormats {
public:
    // The AES key and initialisation vector of the older formats (16 ASCII characters each).
    static constexpr const char* SALT = "k7q2m9x4p1w8z3n6";
    static constexpr const char* VECTOR = "v5b8c1r4t7y0u3e6";
    static constexpr std::size_t MAX_DECOMPRESSED = 64u << 20;

    // The binary record of versions up to 3 inside the AES layer.
    static SettingsV2 LoadAs187(std::span<const uint8_t> file);
    // The first-generation record as AES-enciphered JSON text.
    static SettingsV1 LoadAsLastV1(std::span<const uint8_t> file);
    // The first-generation record as AES-enciphered LZMA-alone data holding a BSON document.
    static SettingsV1 LoadAsCompressed(std::span<const uint8_t> file);
    // The oldest record as a binary object graph.
    static SettingsV1 LoadAsBinary(std::span<const uint8_t> file);
    // Reads `path` in the three first-generation formats in turn; when none reads it, throws
    // SaveFormatError "Saving is not recognized as valid" (the first error of the chain is logged).
    static SettingsV1 TryToLoadOldSaving(const std::filesystem::path& path, const std::string& firstError);
    // The current root of a first-generation record: one Earth location, no characters or boosts;
    // throws SaveFormatError when the record lacks its resources, floor types or floor history.
    static SettingsV2 UpgradeFromV1ToV2(const SettingsV1& old);

    // The clock that dates a record of the oldest format, which holds no timestamp (UTC ticks).
    static inline std::function<int64_t()> utcNow;

    // The AES layer, also for writing test files of these formats.
    static std::vector<uint8_t> Decipher(std::span<const uint8_t> file);
    static std::vector<uint8_t> Encipher(std::span<const uint8_t> plain);
};

}  // namespace game
