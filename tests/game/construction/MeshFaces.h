#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/MeshData.h"

namespace game::testing {

// One quad of a cube mesh, named by its cell and the axis it faces ("-Z", "+X", "top"...), with the
// shade of each corner keyed by the corner's position. Faces compare independently of their order in
// the mesh, so tests state which faces exist rather than how the mesher happened to list them.
struct Face {
    glm::ivec3 cell;
    std::string side;
    std::map<std::tuple<float, float, float>, float> shades;
    glm::vec2 uvMin, uvMax;
    bool outward = true;  // both triangles are front-facing towards the outside of the cell

    std::string Key() const {
        std::ostringstream text;
        text << "(" << cell.x << "," << cell.y << "," << cell.z << ")" << side;
        return text.str();
    }
    // Shade of the corner at a position.
    float ShadeAt(float x, float y, float z) const { return shades.at({x, y, z}); }
};

inline std::string SideName(glm::vec3 n) {
    if (n.y > 0.5f) return "top";
    if (n.y < -0.5f) return "bottom";
    if (n.x > 0.5f) return "+X";
    if (n.x < -0.5f) return "-X";
    return n.z > 0 ? "+Z" : "-Z";
}

// The faces of a mesh built from quads (four vertices and six indices each).
inline std::map<std::string, Face> Faces(const engine::MeshData& mesh) {
    std::map<std::string, Face> faces;
    for (size_t q = 0; q * 6 < mesh.indices.size(); ++q) {
        const uint32_t* tri = &mesh.indices[q * 6];
        glm::vec3 centre(0.0f);
        uint32_t first = *std::min_element(tri, tri + 6);
        for (uint32_t k = 0; k < 4; ++k) centre += mesh.positions[first + k] * 0.25f;
        auto normalOf = [&](int t) {
            glm::vec3 a = mesh.positions[tri[t]], b = mesh.positions[tri[t + 1]], c = mesh.positions[tri[t + 2]];
            return glm::normalize(glm::cross(b - a, c - a));
        };
        glm::vec3 n = normalOf(0);
        Face face;
        face.side = SideName(n);
        face.outward = glm::dot(normalOf(3), n) > 0.99f;
        glm::vec3 inside = centre - n * 0.5f;
        face.cell = glm::ivec3(std::lround(inside.x), static_cast<int>(std::floor(inside.y)), std::lround(inside.z));
        face.uvMin = glm::vec2(1e9f);
        face.uvMax = glm::vec2(-1e9f);
        for (uint32_t k = 0; k < 4; ++k) {
            glm::vec3 p = mesh.positions[first + k];
            face.shades[{p.x, p.y, p.z}] = mesh.ColorAt(first + k).r;
            if (!mesh.uv0.empty()) {
                face.uvMin = glm::min(face.uvMin, mesh.uv0[first + k]);
                face.uvMax = glm::max(face.uvMax, mesh.uv0[first + k]);
            }
        }
        faces.emplace(face.Key(), face);
    }
    return faces;
}

inline std::set<std::string> FaceKeys(const engine::MeshData& mesh) {
    std::set<std::string> keys;
    for (const auto& [key, face] : Faces(mesh)) keys.insert(key);
    return keys;
}

}  // namespace game::testing
