/*
 * A plain RGB picture in memory, three bytes a pixel, row by row from the top. Background, shapes
 * and text all go through Fill, which does the clipping, and SavePng writes the result.
 */
#include "tools/layoutsheet/SheetImage.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_easy_font.h>

namespace tools {

SheetImage::SheetImage(int width, int height, Rgb background)
    : width(width), height(height), pixels(static_cast<size_t>(width * height * 3)) {
    Fill(0, 0, width, height, background);
}

void SheetImage::Fill(int x, int y, int w, int h, Rgb colour) {
    // Parts outside the image are cut off: x = -5 with w = 10 paints columns 0 to 4. A zero or
    // negative size paints nothing.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            uint8_t* p = &pixels[static_cast<size_t>((py * width + px) * 3)];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
        }
}

void SheetImage::Text(int x, int y, const std::string& text, Rgb colour, int scale) {
    // The easy font returns axis-aligned quads of 4 vertices (x, y, z, colour) each.
    static char buffer[99999];
    // The font function takes a non-const char pointer, so it gets a copy.
    std::string copy = text;
    int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer, sizeof(buffer));
    const float* v = reinterpret_cast<const float*>(buffer);
    // A vertex is three floats and a 4-byte colour, 16 bytes in all, so a quad spans 16 floats.
    // Vertices 0 and 2, at v[0] and v[8], are opposite corners.
    for (int q = 0; q < quads; ++q, v += 16) {
        int qx0 = static_cast<int>(v[0]), qy0 = static_cast<int>(v[1]);
        int qx1 = static_cast<int>(v[8]), qy1 = static_cast<int>(v[9]);
        Fill(x + qx0 * scale, y + qy0 * scale, (qx1 - qx0) * scale, (qy1 - qy0) * scale, colour);
    }
}

bool SheetImage::SavePng(const std::string& path) const {
    // Rows are packed without padding, so the stride is width * 3.
    return stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

} // namespace tools
