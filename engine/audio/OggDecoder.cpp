#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/audio/AudioDecoder.h"

// The decoder's implementation lives in this one translation unit.
#include <stb_vorbis.h>

namespace engine {

PcmData DecodeOggVorbis(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
    throw std::runtime_error("Ogg Vorbis sound \"" + name + "\" is too large to decode at once");
  int channels = 0;
  int sampleRate = 0;
  short* output = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &sampleRate,
                                        &output);
  if (frames < 0 || !output) {
    std::free(output);
    throw std::runtime_error("Ogg Vorbis sound \"" + name + "\" cannot be decoded");
  }
  PcmData pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = channels;
  std::size_t count = std::size_t(frames) * std::size_t(channels);
  pcm.samples.assign(output, output + count);
  std::free(output);
  if (channels != 1 && channels != 2) {
    throw std::runtime_error("Ogg Vorbis sound \"" + name + "\" has " + std::to_string(channels) +
                             " channels (1 or 2 are played)");
  }
  return pcm;
}

}  // namespace engine
