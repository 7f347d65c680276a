#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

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

// What DecodeAudio says of a stream it must refuse.
std::string RefusalOf(const oggbytes::Bytes& stream) {
  try {
    engine::DecodeAudio(stream, "Sounds/hostile");
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "accepted";
}

TEST(OggDecoderTest, AStreamWhoseSetupWantsHugeTablesIsRefusedWithinTheDecodersMemory) {
  // 16 million codebook entries need 16 MB for their lengths alone, in a stream of a few bytes.
  oggbytes::Stream parts;
  parts.setup = oggbytes::Setup(0xFFFFFF);
  const oggbytes::Bytes stream = oggbytes::SilentVorbis(parts);
  ASSERT_LT(stream.size(), 200u);
  const std::string refusal = RefusalOf(stream);
  EXPECT_NE(refusal.find("\"Sounds/hostile\" needs more than the 1048576 bytes of decoder memory"),
            std::string::npos)
      << refusal;
}

TEST(OggDecoderTest, ACommentCountBeyondTheHeaderIsRefusedBeforeTheDecoderTrustsIt) {
  // A quarter of a billion comments in a header of 23 bytes: a list of 2 GB to the decoder.
  oggbytes::Stream parts;
  parts.comment = oggbytes::Comment(0x0FFFFFFF);
  const std::string refusal = RefusalOf(oggbytes::SilentVorbis(parts));
  EXPECT_NE(refusal.find("\"Sounds/hostile\" has a comment header that lists more comments than it holds"),
            std::string::npos)
      << refusal;
}

TEST(OggDecoderTest, AStreamWhosePagesGiveNoCommentHeaderIsRefusedBeforeTheDecoderReadsOne) {
  // The fuzzer's find: a second page of no segments, with a comment header's bytes behind it. The
  // decoder reads the first page's stale segment table there, takes a count of about 131072
  // comments, cannot make room for them and frees through the list it never made.
  oggbytes::Bytes stream = oggbytes::OggPage({oggbytes::Identification(1, 22050)}, 0x02, 0, 0);
  for (const oggbytes::Bytes& part : {oggbytes::OggPage({}, 0x00, 0, 1), oggbytes::Comment(0x20000), oggbytes::Setup()})
    stream.insert(stream.end(), part.begin(), part.end());
  const std::string refusal = RefusalOf(stream);
  EXPECT_NE(refusal.find("\"Sounds/hostile\" cannot be decoded (no comment header where its pages put the second packet)"),
            std::string::npos)
      << refusal;
}

TEST(OggDecoderTest, AStreamThatSaysItIsLongerThanAClipIsRefusedBeforeDecoding) {
  struct Case {
    std::uint64_t granule;
    const char* refusal;
  };
  const Case cases[] = {
      {std::uint64_t(601) * 22050, "says it lasts 601 seconds, more than the 600 a clip holds"},
      {std::uint64_t(1) << 40, "more than the 600 a clip holds"},  // read as 2^32 - 2 frames
  };
  for (const Case& c : cases) {
    oggbytes::Stream parts;
    parts.granule = c.granule;
    const oggbytes::Bytes stream = oggbytes::SilentVorbis(parts);
    EXPECT_NE(RefusalOf(stream).find(c.refusal), std::string::npos) << RefusalOf(stream);
  }
  oggbytes::Stream tenMinutes;
  tenMinutes.granule = std::uint64_t(600) * 22050;
  EXPECT_EQ(RefusalOf(oggbytes::SilentVorbis(tenMinutes)), "accepted");
}

}  // namespace
