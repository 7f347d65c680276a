/*
 * Draws textured meshes into one picture in memory and saves it as a PNG. Picture loads a texture
 * and answers colour lookups; Raster::Draw flattens a mesh's corners onto a fixed view without
 * perspective, then fills the front-facing triangles pixel by pixel, asking Picture for the
 * colour. The colour and depth buffers last across Draw calls, so meshes can hide one another, and
 * Write has to come after the last of them.
 */
#include "tools/modelsheet/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace tools {

namespace {

// The view: looking along +x and +z and down, so the -x fronts, the -z sides and the tops show.
const glm::vec3 FORWARD = glm::normalize(glm::vec3(1.0f, -0.75f, 0.6f));
// World up crossed with FORWARD, in that order, gives the viewer's right in a left-handed space.
// UP needs no normalizing, as its factors are perpendicular unit vectors.
const glm::vec3 RIGHT = glm::normalize(glm::cross(glm::vec3(0, 1, 0), FORWARD));
const glm::vec3 UP = glm::cross(FORWARD, RIGHT);
const glm::vec3 LIGHT = glm::normalize(glm::vec3(-0.5f, 1.0f, -0.3f));

// Twice the signed area of a, b, p: with y up, positive when p lies left of the line from a to b.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

Picture Picture::Load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb convert to RGBA whatever the file holds; n only receives the file's
    // own channel count.
    uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) throw std::runtime_error(path + ": " + stbi_failure_reason());
    Picture p{w, h, std::vector<uint8_t>(data, data + std::size_t(w) * std::size_t(h) * 4)};
    stbi_image_free(data);
    return p;
}

glm::vec4 Picture::Sample(float u, float v) const {
    const int x = std::clamp(int(std::floor(u * float(width))), 0, width - 1);
    // Rows start at the top, so v is flipped: in a 4-row picture v = 0 gives 4, clamped to 3, the
    // bottom row.
    const int y = std::clamp(int(std::floor((1.0f - v) * float(height))), 0, height - 1);
    const uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

Raster::Raster(int width, int height, glm::vec3 background)
    : width_(width), height_(height), colour_(std::size_t(width * height), background),
      depth_(std::size_t(width * height), std::numeric_limits<float>::max()) {}

void Raster::Draw(const engine::MeshData& mesh, const Picture& texture, float ox, float oy, float scale) {
    std::vector<glm::vec2> screen;  // y up
    for (const glm::vec3& p : mesh.positions) screen.push_back({ox + glm::dot(p, RIGHT) * scale, oy + glm::dot(p, UP) * scale});
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        const glm::vec2 a = screen[ia], b = screen[ib], c = screen[ic];
        const float area = Edge(a, b, c);
        // Zero area is dropped here too, which keeps the divisions by area below defined.
        if (area >= 0) continue;  // counter-clockwise on screen (y up): a back face
        const glm::vec3 n = glm::normalize(glm::cross(mesh.positions[ib] - mesh.positions[ia], mesh.positions[ic] - mesh.positions[ia]));
        const float light = 0.55f + 0.45f * std::max(0.0f, glm::dot(n, LIGHT));
        const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x})))), x1 = std::min(width_ - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y})))), y1 = std::min(height_ - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                // Weights of the three corners, summing to 1. Inside, edge value and area are both
                // negative: for a (0,0), b (0,4), c (4,0) the area is -16, and at (1,1) wa = -8 /
                // -16 = 0.5 while wb and wc are 0.25.
                const float wa = Edge(b, c, p) / area, wb = Edge(c, a, p) / area, wc = Edge(a, b, p) / area;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                const float depth = glm::dot(mesh.positions[ia] * wa + mesh.positions[ib] * wb + mesh.positions[ic] * wc, FORWARD);
                // Screen y runs up but the buffers start with the top row, the order Write hands
                // to stb.
                const std::size_t at = std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x);
                if (depth >= depth_[at]) continue;
                const glm::vec2 uv = mesh.uv0[ia] * wa + mesh.uv0[ib] * wb + mesh.uv0[ic] * wc;
                const glm::vec4 t = texture.Sample(uv.x, uv.y);
                if (t.a < 0.05f) continue;
                colour_[at] = glm::mix(colour_[at], glm::vec3(t) * light, t.a);
                // Fainter texels tint the colour but leave the depth alone, so a surface behind
                // them can still be drawn later.
                if (t.a > 0.5f) depth_[at] = depth;
            }
    }
}

void Raster::Write(const std::string& path) const {
    std::vector<uint8_t> bytes;
    for (const glm::vec3& c : colour_)
        for (int i = 0; i < 3; ++i) bytes.push_back(uint8_t(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f)));
    if (!stbi_write_png(path.c_str(), width_, height_, 3, bytes.data(), width_ * 3))
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace tools
