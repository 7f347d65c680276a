#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace engine {

// Turns the bytes of a sound file into PCM: RIFF WAVE (8-, 16-bit integer or 32-bit float PCM)
// or Ogg Vorbis, told apart by their first bytes. Throws std::runtime_error naming `name` and
// what is wrong with the data.
PcmData DecodeAudio(const std::vector<std::uint8_t>& bytes, const std::string& name);

// The WAV and Ogg readers on their own, with the same error behaviour.
PcmData DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& name);
PcmData DecodeOggVorbis(const std::vector<std::uint8_t>& bytes, const std::string& name);

}  // namespace engine
