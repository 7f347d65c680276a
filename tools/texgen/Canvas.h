#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tools {

using Colour = glm::vec3;  // linear 0..1 components, written out as 8-bit values

// Parses "#rrggbb"; throws std::runtime_error naming `user` when malformed.
Colour ParseColour(const std::string& text, const std::string& user);
// Mixes a and b: t = 0 gives a, 1 gives b.
Colour Mix(const Colour& a, const Colour& b, float t);
// Brighter (amount > 0) or darker (amount < 0) by a fraction of the way to white or black.
Colour Shade(const Colour& c, float amount);

// An RGBA picture being painted, rows from the top. Coordinates wrap, so patterns that run over an
// edge come back at the other side and tiles repeat without seams.
class Canvas {
public:
    Canvas(int width, int height, glm::vec4 fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::vec4 Get(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, const Colour& c, float alpha = 1.0f) { pixels_[Index(x, y)] = {c, alpha}; }
    // Lays c over the pixel with the given opacity (the pixel grows as opaque as the two together).
    void Blend(int x, int y, const Colour& c, float opacity);
    // Fills the rectangle [x0, x1) x [y0, y1).
    void Fill(int x0, int y0, int x1, int y1, const Colour& c, float alpha = 1.0f);
    // A raised edge: light along the top and left of the rectangle, dark along its bottom and right.
    void Bevel(int x0, int y0, int x1, int y1, float light, float dark, int width = 1);
    // Outline of the rectangle in one colour.
    void Frame(int x0, int y0, int x1, int y1, const Colour& c, int width = 1);
    // A filled disc centred at (cx, cy), blended at its rim.
    void Disc(float cx, float cy, float radius, const Colour& c, float opacity = 1.0f);
    // Brightens or darkens one pixel.
    void Tint(int x, int y, float amount);
    // Copies this picture into `target` with its top-left corner at (x, y).
    void CopyTo(Canvas& target, int x, int y) const;
    // 8-bit RGBA bytes, rows from the top.
    std::vector<uint8_t> Bytes() const;
    // The picture scaled up by a whole factor, every texel a square (for previews).
    Canvas Scaled(int factor) const;

private:
    int Index(int x, int y) const;
    int width_, height_;
    std::vector<glm::vec4> pixels_;
};

} // namespace tools
