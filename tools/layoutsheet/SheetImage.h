#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// An RGB picture drawn with filled rectangles and small text, written as PNG.
class SheetImage {
public:
    SheetImage(int width, int height, Rgb background);

    int Width() const { return width; }
    int Height() const { return height; }
    // Fills the rectangle [x, x + w) by [y, y + h), clipped to the picture; y grows downward.
    void Fill(int x, int y, int w, int h, Rgb colour);
    // Writes text with its top-left corner at (x, y), each font pixel `scale` pixels wide.
    void Text(int x, int y, const std::string& text, Rgb colour, int scale = 1);
    // Saves as PNG; false when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

} // namespace tools
