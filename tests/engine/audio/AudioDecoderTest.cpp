/*
 * Decodes small sound files built in memory and compares the samples, format figures and error
 * texts with values worked out by hand. Wav assembles the bytes from a list of chunks, so a test
 * can reorder, shorten or leave out a chunk to reach one branch of the decoder. The first and last
 * tests enter through DecodeAudio, which also has to tell WAV from Ogg; the two between call
 * DecodeWav directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <stdexcept>

#include "engine/audio/AudioDecoder.h"
#include "tests/engine/audio/WavBytes.h"

namespace {

using namespace wavbytes;

TEST(AudioDecoderTest, ReadsSixteenBitMonoAfterOddSizedChunks) {
  Bytes data;
  // The four patterns are zero, both ends of the signed range and the value next to zero: 0x8000
  // must read back as -32768 and 0xFFFF as -1.
  for (unsigned value : {0u, 0x7FFFu, 0x8000u, 0xFFFFu}) Put16(data, value);
  // An odd-sized chunk before the data tests the padding byte.
  Bytes wav = Wav({{"fmt ", FormatChunk(1, 1, 22050, 16)}, {"LIST", Bytes{'a', 'b', 'c'}},
                   {"data", data}});
  engine::PcmData pcm = engine::DecodeAudio(wav, "Sounds/click");
  EXPECT_EQ(pcm.sampleRate, 22050);
  EXPECT_EQ(pcm.channels, 1);
  EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{0, 32767, -32768, -1}));
  EXPECT_DOUBLE_EQ(pcm.Duration(), 4.0 / 22050);
}

TEST(AudioDecoderTest, WidensEightBitAndFloatSamples) {
  // Eight-bit WAV samples are unsigned with silence at 128, so the expected value is (byte - 128)
  // * 256: 255 gives 127 * 256 = 32512 and 64 gives -16384. Four bytes over two channels make two
  // frames.
  Bytes eight = {0, 128, 255, 64};
  engine::PcmData stereo = engine::DecodeWav(
      Wav({{"fmt ", FormatChunk(1, 2, 8000, 8)}, {"data", eight}}), "eight");
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.Frames(), 2u);
  EXPECT_EQ(stereo.samples, (std::vector<std::int16_t>{-32768, 0, 32512, -16384}));

  Bytes floats;
  // Full scale and anything above it must stop at 32767 instead of wrapping to a negative sample,
  // and NaN must become silence.
  for (float value : {1.0f, -0.5f, 2.0f, NAN}) {
    std::uint32_t bits;
    // Copies the bit pattern; a plain assignment would convert 1.0f to the integer 1.
    std::memcpy(&bits, &value, 4);
    Put32(floats, bits);
  }
  engine::PcmData pcm = engine::DecodeWav(
      Wav({{"fmt ", FormatChunk(3, 1, 8000, 32)}, {"data", floats}}), "float");
  EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{32767, -16384, 32767, 0}));
}

TEST(AudioDecoderTest, DataSizeLeftUnpatchedTakesTheRestOfTheFile) {
  // Wav has already written the RIFF size when the data chunk is appended by hand, so that size
  // leaves out the data as well and cannot be what ends the read.
  Bytes wav = Wav({{"fmt ", FormatChunk(1, 1, 8000, 16)}});
  PutTag(wav, "data");
  Put32(wav, 0xFFFFFFFF);
  Put16(wav, 5);
  Put16(wav, 6);
  wav.push_back(7);  // half a sample is dropped
  EXPECT_EQ(engine::DecodeWav(wav, "streamed").samples, (std::vector<std::int16_t>{5, 6}));
}

TEST(AudioDecoderTest, BadFilesAreRefusedNamingTheSoundAndTheFault) {
  Bytes good = FormatChunk(1, 1, 8000, 16);
  // The chunk header will state 10 bytes truthfully, so the refusal has to come from the format
  // being too short, not from the file ending early.
  Bytes cutFormat(good.begin(), good.begin() + 10);
  Bytes truncated = Wav({{"fmt ", good}, {"data", Bytes(8, 0)}});
  // The format body occupies bytes 20 to 35, so cutting at 30 leaves 10 of its 16 bytes while its
  // header still promises 16.
  truncated.resize(30);
  struct Case {
    const char* label;
    Bytes bytes;
    const char* message;
  };
  // Apart from the broken containers, a case spoils one thing in an otherwise valid file, so the
  // expected fragment points to one check. For the length limit, 1202 bytes are 601 samples, which
  // at 1 Hz last 601 seconds, one more than allowed.
  std::vector<Case> cases = {
      {"empty", {}, "neither WAV nor Ogg Vorbis"},
      {"not riff", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "no RIFF WAVE"},
      {"short format", Wav({{"fmt ", cutFormat}, {"data", Bytes(2, 0)}}), "format chunk of 10"},
      {"24 bit", Wav({{"fmt ", FormatChunk(1, 1, 8000, 24)}, {"data", Bytes(6, 0)}}),
       "unsupported encoding (format 1, 24 bits)"},
      {"compressed", Wav({{"fmt ", FormatChunk(2, 1, 8000, 4)}, {"data", Bytes(6, 0)}}),
       "unsupported encoding (format 2"},
      {"six channels", Wav({{"fmt ", FormatChunk(1, 6, 8000, 16)}, {"data", Bytes(12, 0)}}),
       "6 channels"},
      {"no rate", Wav({{"fmt ", FormatChunk(1, 1, 0, 16)}, {"data", Bytes(2, 0)}}),
       "sample rate of 0"},
      {"data first", Wav({{"data", Bytes(2, 0)}, {"fmt ", good}}), "data before its format"},
      {"no data", Wav({{"fmt ", good}}), "no data chunk"},
      {"no format", Wav({{"LIST", Bytes(4, 0)}}), "no format chunk"},
      {"truncated", truncated, "is cut short"},
      {"over ten minutes", Wav({{"fmt ", FormatChunk(1, 1, 1, 16)}, {"data", Bytes(1202, 0)}}),
       "lasts more than the 600 seconds a clip holds"},
      {"broken ogg", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0}, "cannot be decoded"},
  };
  for (const Case& c : cases) {
    try {
      engine::DecodeAudio(c.bytes, std::string("Sounds/") + c.label);
      // This records a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.label << " was accepted";
    } catch (const std::runtime_error& error) {
      std::string message = error.what();
      // The quotes are part of the search, so the whole name must appear, not just a longer name
      // containing it.
      EXPECT_NE(message.find(std::string("\"Sounds/") + c.label + "\""), std::string::npos)
          << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

}  // namespace
