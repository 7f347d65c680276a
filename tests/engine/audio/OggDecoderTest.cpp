#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioDecoder.h"
#include "tests/engine/audio/OggVorbisBytes.h"

namespace {

TEST(OggDecoderTest, DecodesAVorbisStreamWithItsRateAndChannels) {
  struct Case {
    int channels;
    std::uint32_t rate;
    int blocks;
  };
  for (Case c : {Case{1, 22050, 10}, Case{2, 44100, 40}}) {
    engine::PcmData pcm =
        engine::DecodeAudio(oggbytes::SilentVorbis(c.channels, c.rate, c.blocks), "Sounds/quiet");
    EXPECT_EQ(pcm.channels, c.channels);
    EXPECT_EQ(pcm.sampleRate, int(c.rate));
    EXPECT_EQ(pcm.Frames(), std::size_t(c.blocks - 1) * 128) << c.channels << " channels";
    EXPECT_TRUE(std::all_of(pcm.samples.begin(), pcm.samples.end(), [](auto s) { return s == 0; }));
  }
}

TEST(OggDecoderTest, ACorruptedStreamIsRefusedByName) {
  oggbytes::Bytes stream = oggbytes::SilentVorbis(1, 22050, 10);
  stream.resize(60);  // the setup header is cut off
  EXPECT_THROW(
      {
        try {
          engine::DecodeAudio(stream, "Sounds/cut");
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("\"Sounds/cut\""), std::string::npos);
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
