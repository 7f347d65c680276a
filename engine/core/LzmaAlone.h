#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

// Thrown when bytes are no valid LZMA-alone stream or would decompress past the allowed size.
class LzmaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The LZMA-alone container (".lzma": 5 bytes of properties, the uncompressed size as a
// little-endian int64 or -1 with an end marker, then the LZMA stream), through liblzma.
class LzmaAlone {
public:
    // Decompresses, refusing more than `maxBytes` of output and more than 64 MiB of decoder memory.
    static std::vector<uint8_t> Decode(std::span<const uint8_t> bytes, std::size_t maxBytes);
    // Compresses with the default preset, size unknown and an end marker (for writing test files).
    static std::vector<uint8_t> Encode(std::span<const uint8_t> bytes);
};

}  // namespace engine
