/*
 * Converts colours between float channels, hex text, and hue, saturation and value. Hex text holds
 * one byte per channel, so going through ToHex and back clamps the channels and rounds them to
 * steps of 1/255. The two HSV functions divide the hue circle into six sectors, where one channel
 * is highest, one lowest and the third moves between them.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ToByte(float channel) { return static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

} // namespace

bool Color::TryParse(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    // "#F80C" has four digits for four channels, "#FF8800" six digits for three.
    const std::size_t channels = shortForm ? n : n / 2;
    float values[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < channels; ++i) {
        int value;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return false;
            // Multiplying by 17 repeats the hex digit: 8 becomes 136, which is 88 in hex.
            value = d * 17; // "#F80" means "#FF8800"
        } else {
            const int high = HexDigit(digits[2 * i]), low = HexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        values[i] = static_cast<float>(value) / 255.0f;
    }
    out = Color(values[0], values[1], values[2], values[3]);
    return true;
}

Color Color::Parse(std::string_view text) {
    Color color;
    if (!TryParse(text, color)) {
        throw ColorError("colour '" + std::string(text) +
                         "': expected #RGB, #RGBA, #RRGGBB or #RRGGBBAA with hex digits");
    }
    return color;
}

std::string Color::ToHex(bool withAlpha) const {
    // Holds the longest form: the sign, eight digits and the closing zero. Clamping in ToByte
    // keeps each channel to two digits.
    char buffer[10];
    if (withAlpha) {
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    } else {
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
    }
    return buffer;
}

Color Color::FromHSV(float hue, float saturation, float value) {
    hue = Mathf::Repeat(hue, 1.0f) * 6.0f;
    saturation = Mathf::Clamp01(saturation);
    // The remainder sends a hue that rounds up to 6 back to sector 0, as both are red.
    const int sector = static_cast<int>(std::floor(hue)) % 6;
    const float f = hue - std::floor(hue);
    // p is the lowest channel, while q falls and t rises across the sector. Hue 1/12 at full
    // saturation and value gives sector 0 with f = 0.5, so t = 0.5 and the colour is (1, 0.5, 0).
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

void Color::ToHSV(float& hue, float& saturation, float& value) const {
    const float maxChannel = std::max({r, g, b});
    const float minChannel = std::min({r, g, b});
    const float range = maxChannel - minChannel;
    value = maxChannel;
    saturation = maxChannel > 0.0f ? range / maxChannel : 0.0f;
    // Greys have no hue, and the divisions below would be by zero.
    if (range <= 0.0f) {
        hue = 0.0f;
        return;
    }
    float sixths;
    // The highest channel sets the base (red 0, green 2, blue 4) and the other two shift it by at
    // most 1. (1, 0, 0.5) gives -0.5, which wraps to a hue of 11/12.
    if (maxChannel == r) sixths = (g - b) / range;
    else if (maxChannel == g) sixths = 2.0f + (b - r) / range;
    else sixths = 4.0f + (r - g) / range;
    hue = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // Wrapping a tiny negative hue can round to exactly 1, which is folded to 0 so that red has
    // one value.
    if (hue >= 1.0f) hue = 0.0f;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine
