#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace game {

// The save file's cipher: the byte at file position p is combined by exclusive or with key byte
// p mod 8, over the whole file. It only keeps the file from being edited by eye; it protects no
// secret, and every install must read every other install's saves (cloud copies, moved files), so
// the key is fixed in the program rather than a setting.
class SaveCipher {
public:
    static constexpr std::array<uint8_t, 8> KEY{0x5B, 0x72, 0x1C, 0xE4, 0x39, 0xA6, 0x0D, 0x8F};

    // Enciphers or deciphers (the same operation) bytes that start at file position `position`.
    static void Apply(std::span<uint8_t> bytes, std::size_t position = 0);
};

}  // namespace game
