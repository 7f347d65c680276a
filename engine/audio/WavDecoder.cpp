/*
 * Decodes a WAV file held in memory into interleaved 16-bit samples. DecodeWav walks the chunks
 * after the RIFF header, remembers the format chunk, and converts the first data chunk it meets,
 * skipping chunks of other kinds. The format must come before the data, because it decides how the
 * bytes are cut into samples. Reader does the bounds checks and throws errors that name the sound.
 */
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/audio/AudioDecoder.h"

namespace engine {
namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

struct WavFormat {
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
};

// Reads little-endian fields with bounds checks; every failure names the sound.
class Reader {
 public:
  // Keeps references only, so the bytes and the name must outlive the reader.
  Reader(const std::vector<std::uint8_t>& bytes, const std::string& name)
      : bytes(bytes), name(name) {}

  std::uint32_t U32(std::size_t at) const {
    Need(at, 4);
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
  }
  std::uint16_t U16(std::size_t at) const {
    Need(at, 2);
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
  }
  bool Tag(std::size_t at, const char* tag) const {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
  }
  void Need(std::size_t at, std::size_t count) const {
    // Comparing with the bytes left, rather than adding at and count, cannot wrap around. With 20
    // bytes, reading 4 at 16 passes and at 17 fails.
    if (at > bytes.size() || count > bytes.size() - at) Fail("is cut short");
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("WAV sound \"" + name + "\" " + what);
  }
  const std::vector<std::uint8_t>& bytes;
  const std::string& name;
};

WavFormat ReadFormat(const Reader& reader, std::size_t at, std::uint32_t size) {
  if (size < 16) reader.Fail("has a format chunk of " + std::to_string(size) + " bytes");
  // The byte rate and block size at offsets 8 to 13 are skipped; DecodeWav works out the sample
  // layout from channels and bits.
  WavFormat format{reader.U16(at), reader.U16(at + 2), reader.U32(at + 4), reader.U16(at + 14)};
  // The extensible header keeps the real format code at the start of its sub-format GUID.
  if (format.format == FORMAT_EXTENSIBLE && size >= 26) format.format = reader.U16(at + 24);
  return format;
}

std::int16_t ConvertSample(const std::uint8_t* p, const WavFormat& format) {
  if (format.format == FORMAT_FLOAT) {
    float value;
    std::memcpy(&value, p, 4);
    if (!std::isfinite(value)) value = 0.0f;
    // Clamping keeps the product within 16 bits: 1.0 gives 32767, -1.0 gives -32767, and 3.0 is
    // treated as 1.0.
    value = std::fmax(-1.0f, std::fmin(1.0f, value));
    return std::int16_t(std::lround(value * 32767.0f));
  }
  // Eight-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
  // becomes 32512.
  if (format.bitsPerSample == 8) return std::int16_t((int(p[0]) - 128) << 8);
  return std::int16_t(p[0] | p[1] << 8);
}

// Must pass before any samples are counted: it rules out the zero sample size, channel count and
// rate that DecodeWav would otherwise divide by.
void CheckFormat(const Reader& reader, const WavFormat& format) {
  bool integer = format.format == FORMAT_PCM &&
                 (format.bitsPerSample == 8 || format.bitsPerSample == 16);
  bool floating = format.format == FORMAT_FLOAT && format.bitsPerSample == 32;
  if (!integer && !floating)
    reader.Fail("has an unsupported encoding (format " + std::to_string(format.format) + ", " +
                std::to_string(format.bitsPerSample) + " bits)");
  if (format.channels != 1 && format.channels != 2)
    reader.Fail("has " + std::to_string(format.channels) + " channels (1 or 2 are played)");
  if (format.sampleRate == 0 || format.sampleRate > MAX_SAMPLE_RATE)
    reader.Fail("has a sample rate of " + std::to_string(format.sampleRate));
}

}  // namespace

PcmData DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  Reader reader(bytes, name);
  if (!reader.Tag(0, "RIFF") || !reader.Tag(8, "WAVE")) reader.Fail("has no RIFF WAVE header");
  WavFormat format;
  bool haveFormat = false;
  // Chunks start after the RIFF tag, a size that is not consulted, and the WAVE tag.
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = reader.U32(at + 4);
    std::size_t body = at + 8;
    if (reader.Tag(at, "fmt ")) {
      reader.Need(body, size);
      format = ReadFormat(reader, body, size);
      haveFormat = true;
    } else if (reader.Tag(at, "data")) {
      if (!haveFormat) reader.Fail("has its data before its format");
      CheckFormat(reader, format);
      // A writer that never patched the size leaves 0 or 0xFFFFFFFF: take what is there.
      std::size_t available = bytes.size() - body;
      std::size_t length = (size == 0 || size > available) ? available : size;
      std::size_t sampleBytes = format.bitsPerSample / 8;
      // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are
      // kept.
      std::size_t count = length / sampleBytes / format.channels * format.channels;
      if (double(count / format.channels) / format.sampleRate > MAX_CLIP_SECONDS)
        reader.Fail("lasts more than the " + std::to_string(int(MAX_CLIP_SECONDS)) +
                    " seconds a clip holds");
      PcmData pcm;
      pcm.sampleRate = int(format.sampleRate);
      pcm.channels = format.channels;
      pcm.samples.resize(count);
      for (std::size_t i = 0; i < count; ++i)
        pcm.samples[i] = ConvertSample(bytes.data() + body + i * sampleBytes, format);
      return pcm;
    }
    // A chunk that claims more than is left ends the search, so the position never passes the end
    // by more than the padding byte.
    if (size > bytes.size() - body) break;
    // A 5-byte chunk with its body at 20 puts the next header at 26.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  reader.Fail(haveFormat ? "has no data chunk" : "has no format chunk");
}

}  // namespace engine
