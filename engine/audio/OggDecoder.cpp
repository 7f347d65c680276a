/*
 * Decodes an Ogg Vorbis file held in memory into interleaved 16-bit samples. The order of the
 * steps matters: the comment header is checked before the decoder may read it, a VorbisHeap is set
 * up before the stream opens so that it supplies the memory, and the stream's format and promised
 * length are checked before room is made for samples. Any refusal is thrown as a
 * std::runtime_error that names the sound.
 */
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/OggComments.h"
#include "engine/audio/VorbisHeap.h"

// The declarations only; the decoder itself is built in StbVorbis.cpp.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

constexpr int SAMPLES_PER_CALL = 4096;

// Closing hands the decoder's blocks back through the current VorbisHeap, so a stream must be
// closed while the heap it was opened under still lives.
struct VorbisCloser {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
  throw std::runtime_error("Ogg Vorbis sound \"" + name + "\" " + why);
}

std::unique_ptr<stb_vorbis, VorbisCloser> Open(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  int error = 0;
  std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
      stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr));
  if (vorbis) return vorbis;
  // An allocation refused by VorbisHeap surfaces as this code, so going over the memory limit gets
  // its own message.
  if (error == VORBIS_outofmem)
    Refuse(name, "needs more than the " + std::to_string(MAX_DECODER_MEMORY) +
                     " bytes of decoder memory a game sound is given");
  Refuse(name, "cannot be decoded (decoder error " + std::to_string(error) + ")");
}

void CheckInfo(stb_vorbis* vorbis, const std::string& name) {
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  if (info.channels != 1 && info.channels != 2)
    Refuse(name, "has " + std::to_string(info.channels) + " channels (1 or 2 are played)");
  if (info.sample_rate == 0 || info.sample_rate > MAX_SAMPLE_RATE)
    Refuse(name, "has a sample rate of " + std::to_string(info.sample_rate));
  // The length comes from the last page's granule position, which a damaged file can set to
  // anything: refuse it before making room for that many samples.
  const double promised = double(stb_vorbis_stream_length_in_samples(vorbis)) / info.sample_rate;
  if (promised > MAX_CLIP_SECONDS)
    Refuse(name, "says it lasts " + std::to_string(long(promised)) + " seconds, more than the " +
                     std::to_string(int(MAX_CLIP_SECONDS)) + " a clip holds");
}

}  // namespace

PcmData DecodeOggVorbis(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  // The decoder takes the size as an int, so a larger one would not survive the cast in Open.
  if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
    Refuse(name, "is too large to decode at once");
  CheckOggComments(bytes, name);
  VorbisHeap heap;  // outlives the stream, so it frees what closing leaves
  std::unique_ptr<stb_vorbis, VorbisCloser> vorbis = Open(bytes, name);
  CheckInfo(vorbis.get(), name);
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  PcmData pcm;
  pcm.sampleRate = int(info.sample_rate);
  pcm.channels = info.channels;
  pcm.samples.reserve(std::size_t(stb_vorbis_stream_length_in_samples(vorbis.get())) * info.channels);
  // The length CheckInfo accepted is only a promise and may be too low, so the samples really
  // decoded are counted against the limit too.
  const std::size_t maxSamples = std::size_t(MAX_CLIP_SECONDS * info.sample_rate) * info.channels;
  short chunk[SAMPLES_PER_CALL];
  // The last argument counts shorts, but the result counts frames: for stereo, 4096 shorts hold at
  // most 2048 frames. Zero ends the stream.
  while (int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk,
                                                                SAMPLES_PER_CALL)) {
    pcm.samples.insert(pcm.samples.end(), chunk, chunk + std::size_t(frames) * info.channels);
    if (pcm.samples.size() > maxSamples)
      Refuse(name, "lasts more than the " + std::to_string(int(MAX_CLIP_SECONDS)) + " seconds a clip holds");
  }
  return pcm;
}

}  // namespace engine
