#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

// Thrown when bytes cannot be deciphered (wrong key, damaged, not a whole number of blocks, bad
// padding).
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES with a 128-bit key in cipher-block chaining mode with PKCS#7 padding (OpenSSL).
class AesCipher {
public:
    // Deciphers `bytes` with a 16-byte key and initialisation vector; throws CipherError.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> bytes);
    // Enciphers `bytes` the same way (for writing test files of the older formats).
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> bytes);
};

}  // namespace engine
