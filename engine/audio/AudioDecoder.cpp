/*
 * Picks the decoder from a sound's first four bytes, not from its name; data that matches neither
 * tag, empty input included, throws.
 */
#include "engine/audio/AudioDecoder.h"

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

bool StartsWith(const std::vector<std::uint8_t>& bytes, const char* tag) {
  std::size_t length = std::strlen(tag);
  // The size check comes first so that memcmp never reads past short input.
  return bytes.size() >= length && std::memcmp(bytes.data(), tag, length) == 0;
}

}  // namespace

PcmData DecodeAudio(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  if (StartsWith(bytes, "RIFF")) return DecodeWav(bytes, name);
  if (StartsWith(bytes, "OggS")) return DecodeOggVorbis(bytes, name);
  throw std::runtime_error("sound \"" + name + "\" is neither WAV nor Ogg Vorbis (" +
                           std::to_string(bytes.size()) + " bytes)");
}

}  // namespace engine
