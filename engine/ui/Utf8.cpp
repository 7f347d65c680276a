/*
 * Turns UTF-8 into code points and back. Decode repeats Next until the text ends. After a fault
 * Next moves on by one byte only, so the bytes that follow are examined afresh as possible leads.
 */
#include "engine/ui/Utf8.h"

namespace engine {

char32_t Utf8::Next(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The lead is read before any length test, so pos must be below text.size(); Decode's loop
    // ensures it.
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // The lead's high bits give the number of bytes to follow, and minimum is the smallest value
    // that needs that length.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return REPLACEMENT;
    }
    if (pos + extra >= text.size()) {  // truncated at the end
        ++pos;
        return REPLACEMENT;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return REPLACEMENT;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // C0 80 would give 0, below the minimum of 0x80, and is refused as overlong.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return REPLACEMENT;
    }
    pos += size_t(extra) + 1;
    return value;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
    return out;
}

void Utf8::Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace engine
