/*
 * Changes the case of UTF-8 text one character at a time: MapText reads a code point with Next,
 * passes it through Upper or Lower and writes it back with Append. Case is found by arithmetic on
 * code-point ranges that do not overlap, so the order of the tests does not matter. Bytes that do
 * not decode are copied through unchanged.
 */
#include "game/foundation/TextCase.h"

namespace game {

namespace {

bool InPairedRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

}  // namespace

char32_t TextCase::Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters but has no case; Lower skips the
    // multiplication sign 0xD7 for the same reason.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs with the upper case on the even (or odd) code point.
    if ((InPairedRange(c, 0x100, 0x137) || InPairedRange(c, 0x14A, 0x177)) && (c & 1)) return c - 1;
    // Capitals are on odd code points here: 0x142 becomes 0x141. 0x138 falls in neither paired
    // range, so it keeps its value.
    if ((InPairedRange(c, 0x139, 0x148) || InPairedRange(c, 0x179, 0x17E)) && !(c & 1)) return c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    // 0x4C0 to 0x4CF is left out because its pairs do not start on even code points, so the parity
    // test would join the wrong letters.
    if ((InPairedRange(c, 0x460, 0x481) || InPairedRange(c, 0x48A, 0x4BF) ||
         InPairedRange(c, 0x4D0, 0x52F)) &&
        (c & 1)) {
        return c - 1;
    }
    return c;
}

char32_t TextCase::Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c == 0x178) return 0xFF;
    if ((InPairedRange(c, 0x100, 0x137) || InPairedRange(c, 0x14A, 0x177)) && !(c & 1)) return c + 1;
    if ((InPairedRange(c, 0x139, 0x148) || InPairedRange(c, 0x179, 0x17E)) && (c & 1)) return c + 1;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if ((InPairedRange(c, 0x460, 0x481) || InPairedRange(c, 0x48A, 0x4BF) ||
         InPairedRange(c, 0x4D0, 0x52F)) &&
        !(c & 1)) {
        return c + 1;
    }
    return c;
}

// The caller must keep pos below the text's size, since the lead byte is read unchecked.
char32_t TextCase::Next(std::string_view text, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    if (lead >= 0xC0 && lead < 0xE0)
        extra = 1;
    else if (lead >= 0xE0 && lead < 0xF0)
        extra = 2;
    else if (lead >= 0xF0 && lead < 0xF8)
        extra = 3;
    else if (lead >= 0x80)
        extra = -1;
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    if (extra < 0 || pos + extra >= text.size()) {
        ++pos;
        return INVALID;
    }
    // Keeps the payload bits of the lead byte: masks 0x7F, 0x1F, 0x0F and 0x07 for 0 to 3 extra
    // bytes. For 0xC5 0x82 that leaves 5, and the loop makes (5 << 6) | 2 = 0x142.
    char32_t c = lead & (0x7F >> (extra == 0 ? 0 : extra + 1));
    for (int i = 1; i <= extra; ++i) {
        auto part = static_cast<unsigned char>(text[pos + i]);
        if ((part & 0xC0) != 0x80) {
            ++pos;
            return INVALID;
        }
        c = (c << 6) | (part & 0x3F);
    }
    pos += 1 + extra;
    return c;
}

// Must not be given INVALID, which would be written as a four-byte form; MapText tests for it
// first.
void TextCase::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// The limit counts decoding steps, stray bytes included; whatever lies beyond it is copied
// unmapped.
template <class Map>
std::string MapText(std::string_view text, Map map, std::size_t limit = std::string_view::npos) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t count = 0; pos < text.size() && count < limit; ++count) {
        std::size_t start = pos;
        char32_t c = TextCase::Next(text, pos);
        if (c != TextCase::INVALID) {
            TextCase::Append(out, map(c));
        } else {
            out.append(text.substr(start, pos - start));  // a stray byte stays as it was
        }
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::string TextCase::ToUpper(std::string_view text) {
    return MapText(text, Upper);
}
std::string TextCase::ToLower(std::string_view text) {
    return MapText(text, Lower);
}
std::string TextCase::FirstToUpper(std::string_view text) {
    return MapText(text, Upper, 1);
}

}  // namespace game
