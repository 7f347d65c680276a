#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples.
struct PcmData {
  int sampleRate = 0;
  int channels = 0;  // 1 (mono) or 2 (stereo)
  std::vector<std::int16_t> samples;

  // Number of sample frames (one sample per channel each).
  std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  // Length in seconds at pitch 1.
  double Duration() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

}  // namespace engine
