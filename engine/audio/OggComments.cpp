#include "engine/audio/OggComments.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// The largest comment header read: game sounds carry a few tags, never pictures.
constexpr std::size_t MAX_COMMENT_BYTES = 65536;
constexpr std::size_t OGG_PAGE_HEADER = 27;
constexpr std::size_t COMMENT_TAG = 7;  // "\x03vorbis"

std::uint32_t LittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// The stream's second packet, gathered from the Ogg pages in file order as the decoder reads
// them; no more than MAX_COMMENT_BYTES + 1 bytes of it.
std::vector<std::uint8_t> CommentPacket(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> packet;
  int index = 0;
  std::size_t page = 0;
  while (page + OGG_PAGE_HEADER <= bytes.size() && std::memcmp(&bytes[page], "OggS", 4) == 0) {
    const std::size_t segments = bytes[page + OGG_PAGE_HEADER - 1];
    std::size_t data = page + OGG_PAGE_HEADER + segments;
    if (data > bytes.size()) break;
    for (std::size_t segment = 0; segment < segments; ++segment) {
      const std::size_t length = bytes[page + OGG_PAGE_HEADER + segment];
      if (index == 1) {
        const std::size_t begin = std::min(data, bytes.size());
        packet.insert(packet.end(), bytes.begin() + begin, bytes.begin() + std::min(data + length, bytes.size()));
        if (packet.size() > MAX_COMMENT_BYTES) packet.resize(MAX_COMMENT_BYTES + 1);
        if (length < 255 || packet.size() > MAX_COMMENT_BYTES) return packet;
      }
      if (length < 255) ++index;
      data += length;
    }
    page = data;
  }
  return packet;
}

}  // namespace

void CheckOggComments(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  const std::vector<std::uint8_t> packet = CommentPacket(bytes);
  // Every Vorbis stream's second packet is its comment header. When the pages do not give one,
  // the decoder would not find it where they say either, and would read whatever stands there
  // (a stale segment table, say) as the header: such a stream is refused here.
  if (packet.size() < COMMENT_TAG || std::memcmp(packet.data(), "\x03vorbis", COMMENT_TAG) != 0)
    throw std::runtime_error("Ogg Vorbis sound \"" + name + "\" cannot be decoded (no comment header where its pages put the second packet)");
  auto refuse = [&](const std::string& why) {
    throw std::runtime_error("Ogg Vorbis sound \"" + name + "\" has a comment header " + why);
  };
  if (packet.size() > MAX_COMMENT_BYTES) refuse("of more than " + std::to_string(MAX_COMMENT_BYTES) + " bytes");
  // The vendor string, the count, then each comment: a length and its bytes, all inside the header.
  std::uint64_t at = COMMENT_TAG;
  auto readLength = [&]() -> std::uint64_t {
    if (at + 4 > packet.size()) refuse("that is cut short");
    const std::uint64_t length = LittleEndian32(packet, std::size_t(at));
    at += 4;
    return length;
  };
  at += readLength();
  const std::uint64_t count = readLength();
  if (count > (packet.size() - std::min<std::uint64_t>(at, packet.size())) / 4)
    refuse("that lists more comments than it holds");
  for (std::uint64_t comment = 0; comment < count; ++comment) at += readLength();
  if (at > packet.size()) refuse("whose texts run past its end");
}

}  // namespace engine
