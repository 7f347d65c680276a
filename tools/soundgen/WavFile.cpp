/*
 * Builds a complete sound file in memory by appending bytes to one vector. The helpers only ever
 * add at the end, so the order of calls in EncodeWav is the layout of the file.
 */
#include "tools/soundgen/WavFile.h"

#include <cstring>

#include "tools/soundgen/Signal.h"

namespace tools {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    // Shifting the value, lowest byte first, gives little-endian output on any machine.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) { out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8)); }
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

} // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size counts what follows the field: two samples give 36 + 4 = 40 in a file of 48 bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);                     // PCM
    Put16(out, 1);                     // mono
    Put32(out, SAMPLE_RATE);
    Put32(out, SAMPLE_RATE * 2);       // bytes per second
    Put16(out, 2);                     // bytes per frame
    Put16(out, 16);                    // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, uint16_t(s));
    return out;
}

} // namespace tools
