#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace engine {

// The longest sound a clip holds: ten minutes, far more than any effect or music track of the
// game. Longer sounds, or files whose header says they are, are refused before they are decoded.
constexpr double MAX_CLIP_SECONDS = 600;
// The highest sample rate accepted.
constexpr std::uint32_t MAX_SAMPLE_RATE = 384000;
// The most memory the Ogg Vorbis decoder may hold for one stream: real streams need about 150 KB,
// so a damaged header cannot make it ask for more than this.
constexpr std::size_t MAX_DECODER_MEMORY = 1u << 20;

// Turns the bytes of a sound file into PCM: RIFF WAVE (8-, 16-bit integer or 32-bit float PCM)
// or Ogg Vorbis, told apart by their first bytes. Throws std::runtime_error naming `name` and
// what is wrong with the data.
PcmData DecodeAudio(const std::vector<std::uint8_t>& bytes, const std::string& name);

// The WAV and Ogg readers on their own, with the same error behaviour.
PcmData DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& name);
PcmData DecodeOggVorbis(const std::vector<std::uint8_t>& bytes, const std::string& name);

}  // namespace engine
