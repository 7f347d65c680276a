/*
 * Enciphers bytes in place; a piece from position 10 starts with KEY[2].
 */
#include "game/core/SaveCipher.h"

namespace game {

void SaveCipher::Apply(std::span<uint8_t> bytes, std::size_t position) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= KEY[(position + i) % KEY.size()];
}

}  // namespace game
