/*
 * Holds a picture as float RGBA and supplies the strokes that painters combine. Drawing goes
 * through Index, which wraps coordinates, so a shape may hang over an edge. Colours may leave 0..1
 * while painting, since only Bytes clamps them.
 */
#include "tools/texgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/common.hpp>

namespace tools {

Colour ParseColour(const std::string& text, const std::string& user) {
    // The full check comes before std::stoi, which would accept a sign or stop quietly at a bad
    // digit. "#ff8000" gives 1, 128/255 and 0.
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error(user + ": colour \"" + text + "\" is not #rrggbb");
    const auto channel = [&](int at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5)};
}

Colour Mix(const Colour& a, const Colour& b, float t) { return a + (b - a) * t; }

Colour Shade(const Colour& c, float amount) {
    return amount >= 0 ? Mix(c, Colour(1.0f), amount) : Mix(c, Colour(0.0f), -amount);
}

Canvas::Canvas(int width, int height, glm::vec4 fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill) {}

int Canvas::Index(int x, int y) const {
    // % keeps the sign of its left side, so the width is added and the remainder taken again: at
    // width 32, x = -1 gives -1, then 31. Both sizes must be above zero.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
    return y * width_ + x;
}

void Canvas::Blend(int x, int y, const Colour& c, float opacity) {
    glm::vec4& p = pixels_[Index(x, y)];
    const float o = std::clamp(opacity, 0.0f, 1.0f);
    // Laid over: on a see-through pixel the new colour shows at its own opacity.
    const float alpha = p.a + (1.0f - p.a) * o;
    // The old colour counts by its own alpha, so on a clear pixel the result is exactly c. The
    // test avoids 0 / 0 when pixel and stroke are both fully transparent.
    const Colour mixed = alpha > 0 ? (Colour(p) * p.a * (1.0f - o) + c * o) / alpha : c;
    p = {mixed, alpha};
}

void Canvas::Fill(int x0, int y0, int x1, int y1, const Colour& c, float alpha) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Set(x, y, c, alpha);
}

void Canvas::Tint(int x, int y, float amount) {
    glm::vec4& p = pixels_[Index(x, y)];
    p = {Shade(Colour(p), amount), p.a};
}

void Canvas::Bevel(int x0, int y0, int x1, int y1, float light, float dark, int width) {
    for (int w = 0; w < width; ++w) {
        // Each pass draws one ring further in. The columns below leave out the corner rows, which
        // are tinted here already and would otherwise be tinted twice.
        for (int x = x0 + w; x < x1 - w; ++x) Tint(x, y0 + w, light), Tint(x, y1 - 1 - w, -dark);
        for (int y = y0 + w + 1; y < y1 - w - 1; ++y) Tint(x0 + w, y, light), Tint(x1 - 1 - w, y, -dark);
    }
}

void Canvas::Frame(int x0, int y0, int x1, int y1, const Colour& c, int width) {
    for (int w = 0; w < width; ++w) {
        for (int x = x0; x < x1; ++x) Set(x, y0 + w, c), Set(x, y1 - 1 - w, c);
        for (int y = y0; y < y1; ++y) Set(x0 + w, y, c), Set(x1 - 1 - w, y, c);
    }
}

void Canvas::Disc(float cx, float cy, float radius, const Colour& c, float opacity) {
    for (int y = int(std::floor(cy - radius - 1)); y <= int(std::ceil(cy + radius + 1)); ++y)
        for (int x = int(std::floor(cx - radius - 1)); x <= int(std::ceil(cx + radius + 1)); ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // Cover falls from 1 to 0 across one pixel at the rim: for radius 6, a pixel centre at
            // distance 5.5 is full, 6 half and 6.5 empty.
            const float cover = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, c, cover * opacity);
        }
}

void Canvas::CopyTo(Canvas& target, int x, int y) const {
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i) target.pixels_[target.Index(x + i, y + j)] = pixels_[j * width_ + i];
}

std::vector<uint8_t> Canvas::Bytes() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const glm::vec4& p : pixels_)
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(std::lround(std::clamp(p[i], 0.0f, 1.0f) * 255.0f)));
    return bytes;
}

Canvas Canvas::Scaled(int factor) const {
    Canvas out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) out.pixels_[y * out.width_ + x] = pixels_[(y / factor) * width_ + x / factor];
    return out;
}

} // namespace tools
