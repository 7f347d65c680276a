/*
 * Blends, copies and converts pixels held as floating-point RGBA with straight alpha. A new
 * picture is all zeros, and Bleed relies on that: zero alpha with zero colour means a pixel
 * nothing has reached yet. Bytes comes last, when the floats are rounded for an encoder.
 */
#include "tools/uiart/Picture.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace uiart {

void Picture::Over(int x, int y, glm::vec4 colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float a = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    glm::vec4& dst = At(x, y);
    float out = a + dst.a * (1.0f - a);
    // Straight alpha needs each colour weighted by its share and the sum divided by the new alpha.
    // Red at 0.5 over blue at 0.5 gives out = 0.75 and rgb = (0.67, 0, 0.33). The early return
    // above keeps out over zero.
    glm::vec3 rgb = (glm::vec3(colour) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / out;
    dst = glm::vec4(rgb, out);
}

// Replaces target pixels, alpha included, without blending. Parts beyond the target's edges are
// dropped, so x and y may be negative.
void Picture::CopyTo(Picture& target, int x, int y) const {
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            int tx = x + column, ty = y + row;
            if (tx >= 0 && ty >= 0 && tx < target.width_ && ty < target.height_) target.At(tx, ty) = At(column, row);
        }
    }
}

void Picture::Bleed(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Reads come from pixels_ and writes go to next, so a pass spreads colour by exactly one
        // pixel. Writing in place would let it run on to the right and downwards within the same
        // pass.
        std::vector<glm::vec4> next = pixels_;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (At(x, y).a > 0.0f || glm::vec3(At(x, y)) != glm::vec3(0.0f)) continue;
                glm::vec3 sum(0.0f);
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        const glm::vec4& n = At(nx, ny);
                        if (n.a > 0.0f || glm::vec3(n) != glm::vec3(0.0f)) {
                            sum += glm::vec3(n);
                            ++count;
                        }
                    }
                }
                // Alpha stays zero, so the pixel remains invisible, but its colour now marks it as
                // a source for the next pass.
                if (count) next[size_t(y) * size_t(width_) + size_t(x)] = glm::vec4(sum / float(count), 0.0f);
            }
        }
        pixels_ = std::move(next);
    }
}

Picture Picture::Greyed() const {
    Picture grey = *this;
    for (glm::vec4& p : grey.pixels_) {
        float luma = glm::dot(glm::vec3(p), glm::vec3(0.299f, 0.587f, 0.114f));
        p = glm::vec4(glm::vec3(luma), p.a);
    }
    return grey;
}

std::vector<uint8_t> Picture::Bytes() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const glm::vec4& p : pixels_) {
        // Clamping keeps values above 1 from wrapping round in a byte; 0.5 becomes 127.5 and
        // rounds to 128.
        for (int c = 0; c < 4; ++c) bytes.push_back(uint8_t(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255.0f)));
    }
    return bytes;
}

}  // namespace uiart
