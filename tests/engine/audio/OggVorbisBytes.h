#pragma once

// Builds a tiny but complete Ogg Vorbis stream of silence, written bit by bit here so the Ogg
// decoder can be tested without an encoder: one one-bit codebook, a floor 1 without partitions,
// a residue 0 that decodes nothing, one mapping and one short-block mode. Every audio packet
// marks all channels unused, so each decodes to a short block of zeros.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oggbytes {

using Bytes = std::vector<std::uint8_t>;

// Packs values least significant bit first, as Vorbis does.
class BitWriter {
 public:
  void Put(std::uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) {
      if (used % 8 == 0) bytes.push_back(0);
      if ((value >> i) & 1u) bytes.back() |= std::uint8_t(1u << (used % 8));
      ++used;
    }
  }
  void PutBytes(const std::string& text) {
    for (unsigned char c : text) Put(c, 8);
  }
  Bytes bytes;

 private:
  int used = 0;
};

inline std::uint32_t OggCrc(const Bytes& page) {
  std::uint32_t crc = 0;
  for (std::uint8_t byte : page) {
    crc ^= std::uint32_t(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// One Ogg page holding whole packets, each shorter than 255 bytes.
inline Bytes OggPage(const std::vector<Bytes>& packets, std::uint8_t flags, std::uint64_t granule,
                     std::uint32_t sequence) {
  BitWriter header;
  header.PutBytes("OggS");
  header.Put(0, 8);
  header.Put(flags, 8);
  header.Put(std::uint32_t(granule), 32);
  header.Put(std::uint32_t(granule >> 32), 32);
  header.Put(0x5EED, 32);  // stream serial number
  header.Put(sequence, 32);
  header.Put(0, 32);  // checksum, filled in below
  header.Put(std::uint32_t(packets.size()), 8);
  for (const Bytes& packet : packets) header.Put(std::uint32_t(packet.size()), 8);
  Bytes page = header.bytes;
  for (const Bytes& packet : packets) page.insert(page.end(), packet.begin(), packet.end());
  std::uint32_t crc = OggCrc(page);
  for (int i = 0; i < 4; ++i) page[22 + i] = std::uint8_t(crc >> (8 * i));
  return page;
}

inline Bytes Identification(int channels, std::uint32_t rate) {
  BitWriter w;
  w.PutBytes("\x01vorbis");
  w.Put(0, 32);
  w.Put(std::uint32_t(channels), 8);
  w.Put(rate, 32);
  w.Put(0, 32);
  w.Put(0, 32);
  w.Put(0, 32);
  w.Put(8, 4);   // short blocks of 256 samples
  w.Put(11, 4);  // long blocks of 2048
  w.Put(1, 1);
  return w.bytes;
}

// A comment header with the vendor "test" that says it holds `count` comments (and holds none).
inline Bytes Comment(std::uint32_t count = 0) {
  BitWriter w;
  w.PutBytes("\x03vorbis");
  w.Put(4, 32);
  w.PutBytes("test");
  w.Put(count, 32);
  w.Put(1, 1);
  return w.bytes;
}

// Fields of the setup header as (value, bits), in stream order.
struct Field {
  std::uint32_t value;
  int bits;
};

// `codebookEntries` other than 2 makes a setup header whose one codebook claims that many
// entries, all of the same length: valid bits, but tables far larger than any real stream's.
inline Bytes Setup(std::uint32_t codebookEntries = 2) {
  const std::vector<Field> twoEntries = {{0, 1}, {0, 1}, {0, 5}, {0, 5}};
  const std::vector<Field> manyEntries = {{1, 1}, {0, 5}, {codebookEntries, 24}};
  std::vector<Field> codebook = {{0, 8}, {0x564342, 24}, {1, 16}, {codebookEntries, 24}};
  for (Field field : codebookEntries == 2 ? twoEntries : manyEntries) codebook.push_back(field);
  codebook.push_back({0, 4});  // no value lookup
  const std::vector<std::vector<Field>> sections = {
      // one codebook: sync, one dimension, its entries (two of one bit each, neither ordered nor
      // sparse, by default), no value lookup
      codebook,
      // one time-domain placeholder
      {{0, 6}, {0, 16}},
      // one floor of type 1: no partitions, multiplier 1, range 2^8
      {{0, 6}, {1, 16}, {0, 5}, {0, 2}, {8, 4}},
      // one residue of type 0: empty range, partitions of 1, one class from codebook 0, no cascade
      {{0, 6}, {0, 16}, {0, 24}, {0, 24}, {0, 24}, {0, 6}, {0, 8}, {0, 3}, {0, 1}},
      // one mapping of type 0: one submap, no coupling, floor 0 and residue 0
      {{0, 6}, {0, 16}, {0, 1}, {0, 1}, {0, 2}, {0, 8}, {0, 8}, {0, 8}},
      // one mode: short blocks, window and transform 0, mapping 0; then the framing bit
      {{0, 6}, {0, 1}, {0, 16}, {0, 16}, {0, 8}, {1, 1}},
  };
  BitWriter w;
  w.PutBytes("\x05vorbis");
  for (const auto& section : sections)
    for (Field field : section) w.Put(field.value, field.bits);
  return w.bytes;
}

// What a silent test stream is made of.
struct Stream {
  int channels = 1;
  std::uint32_t rate = 22050;
  int blocks = 4;
  Bytes comment = Comment();
  Bytes setup = Setup();
  std::optional<std::uint64_t> granule;  // the last page's; by default the frames it holds
};

// A silent stream of `blocks` short blocks; the last page's granule position says how many
// sample frames it holds: 128 per block after the first, unless `granule` says otherwise.
inline Bytes SilentVorbis(const Stream& parts) {
  const std::uint64_t granule = parts.granule.value_or(std::uint64_t(parts.blocks - 1) * 128);
  std::vector<Bytes> audio(std::size_t(parts.blocks), Bytes{0x00});  // audio packet, all floors unused
  Bytes stream = OggPage({Identification(parts.channels, parts.rate)}, 0x02, 0, 0);
  Bytes headers = OggPage({parts.comment, parts.setup}, 0x00, 0, 1);
  Bytes samples = OggPage(audio, 0x04, granule, 2);
  stream.insert(stream.end(), headers.begin(), headers.end());
  stream.insert(stream.end(), samples.begin(), samples.end());
  return stream;
}

inline Bytes SilentVorbis(int channels, std::uint32_t rate, int blocks) {
  return SilentVorbis(Stream{channels, rate, blocks});
}

}  // namespace oggbytes
