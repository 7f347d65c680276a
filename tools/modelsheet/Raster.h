#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/MeshData.h"

namespace tools {

// An RGBA picture read from a PNG, rows from the top; sampled with texture coordinates whose origin
// is the bottom-left corner, as the game's meshes use them.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    static Picture Load(const std::string& path);  // throws std::runtime_error naming the file
    glm::vec4 Sample(float u, float v) const;        // nearest texel
};

// A small software renderer for contact sheets: draws meshes seen from above the front-left (the
// side furniture faces), drawing only triangles whose corners run clockwise on screen, as the
// game's renderer does, so a face wound the wrong way shows up as a hole.
class Raster {
public:
    Raster(int width, int height, glm::vec3 background);
    // Draws the mesh with its origin at pixel (x, y) of the picture, `scale` pixels per unit.
    void Draw(const engine::MeshData& mesh, const Picture& texture, float x, float y, float scale);
    void Write(const std::string& path) const;

private:
    int width_, height_;
    std::vector<glm::vec3> colour_;
    std::vector<float> depth_;
};

} // namespace tools
