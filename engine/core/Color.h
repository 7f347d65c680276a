#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// Thrown for colour text that is not one of the hex forms Color::Parse accepts.
class ColorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// RGBA colour with float channels, nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; alpha 1 when
    // absent); throws ColorError quoting the text otherwise.
    static Color Parse(std::string_view text);
    // Parse that reports failure by returning false and leaving `out` untouched.
    static bool TryParse(std::string_view text, Color& out);
    // "#RRGGBB" in upper case, or "#RRGGBBAA" with alpha; channels are clamped and rounded.
    std::string ToHex(bool withAlpha = false) const;

    // Colour from hue, saturation and value, each in [0, 1] (hue wraps), alpha 1.
    static Color FromHSV(float hue, float saturation, float value);
    // Hue, saturation and value in [0, 1] of this colour's RGB (hue 0 for greys).
    void ToHSV(float& hue, float& saturation, float& value) const;

    // Channel-wise interpolation with t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

} // namespace engine
