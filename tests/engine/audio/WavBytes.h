/*
 * Builds RIFF WAVE files byte by byte: the Put functions append little-endian values to a buffer,
 * PutChunk frames a body with its tag and size, and Wav wraps the chunks in the outer header.
 * Nothing is validated, so tests can make malformed files too.
 */
#pragma once

// Builders of RIFF WAVE files for the audio tests.

#include <cstdint>
#include <utility>
#include <vector>

namespace wavbytes {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& bytes, unsigned value) {
  bytes.push_back(std::uint8_t(value));
  bytes.push_back(std::uint8_t(value >> 8));
}
inline void Put32(Bytes& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}
// Copies exactly four characters and no terminator, hence the space in "fmt ".
inline void PutTag(Bytes& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

inline void PutChunk(Bytes& bytes, const char* tag, const Bytes& body) {
  PutTag(bytes, tag);
  Put32(bytes, std::uint32_t(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  // Chunks start at even offsets; the padding byte is not counted in the size above.
  if (body.size() & 1) bytes.push_back(0);
}

inline Bytes FormatChunk(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits) {
  Bytes body;
  Put16(body, format);
  Put16(body, channels);
  Put32(body, rate);
  // Bytes per second, then bytes per frame: 8000 Hz mono at 16 bits gives 16000 and 2.
  Put32(body, rate * channels * bits / 8);
  Put16(body, channels * bits / 8);
  Put16(body, bits);
  return body;
}

// A RIFF WAVE file of the given chunks.
inline Bytes Wav(const std::vector<std::pair<const char*, Bytes>>& chunks) {
  Bytes body;
  PutTag(body, "WAVE");
  for (auto& [tag, chunk] : chunks) PutChunk(body, tag, chunk);
  Bytes file;
  PutTag(file, "RIFF");
  // The size counts "WAVE" and the chunks, but not these first eight bytes.
  Put32(file, std::uint32_t(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace wavbytes
