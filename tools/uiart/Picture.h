#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace uiart {

// An RGBA picture being painted, straight (not premultiplied) alpha, rows from the top.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height), glm::vec4(0.0f)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const glm::vec4& At(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    glm::vec4& At(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    // Lays a colour over a pixel with the given coverage (its own alpha multiplied in).
    void Over(int x, int y, glm::vec4 colour, float coverage);
    // Copies the picture into `target` with its top-left corner at (x, y).
    void CopyTo(Picture& target, int x, int y) const;
    // Gives fully transparent pixels the colour of a visible neighbour, a few pixels deep, so a
    // filtered edge blends into the sprite's own colour rather than into black.
    void Bleed(int passes);
    // The same picture in greys (luma kept, alpha kept).
    Picture Greyed() const;
    // 8-bit RGBA bytes, rows from the top.
    std::vector<uint8_t> Bytes() const;

private:
    int width_, height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace uiart
