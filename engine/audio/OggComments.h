#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Checks the comment header of an Ogg Vorbis stream before the decoder reads it. The decoder takes
// its lengths and counts on trust: a count it cannot make room for, or a length that runs past the
// header, makes it write out of bounds or tidy up through a list it never made. Throws
// std::runtime_error naming `name` when the header is damaged or when the pages give no comment
// header as the stream's second packet.
void CheckOggComments(const std::vector<std::uint8_t>& bytes, const std::string& name);

}  // namespace engine
