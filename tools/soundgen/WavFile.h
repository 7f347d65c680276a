#pragma once

#include <cstdint>
#include <vector>

namespace tools {

// A RIFF WAVE file of 16-bit mono PCM at 44.1 kHz: the 44-byte canonical header ("RIFF", size,
// "WAVE", a 16-byte "fmt " chunk with format 1, "data" with the samples, little-endian).
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);

} // namespace tools
