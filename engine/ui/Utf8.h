#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 text to code points and back. Malformed input never throws: each byte that does not
// start a well-formed sequence (bad lead, truncated, overlong, surrogate, above U+10FFFF)
// becomes one U+FFFD, so a broken string still shows, and counts, something for every fault.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Every code point of the text, in order.
    static std::vector<char32_t> Decode(std::string_view text);
    // Decodes one code point starting at `pos` and moves `pos` past it.
    static char32_t Next(std::string_view text, size_t& pos);
    // Appends a code point as UTF-8 (invalid ones as U+FFFD).
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine
