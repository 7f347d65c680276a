/*
 * Builds a mesh out of boxes by listing six faces per box and turning each into quads.
 * BuildBoxMesh checks a box, FacesOf describes its faces, AddFace works out texture coordinates
 * and splits a PROJECT face at tile borders, and AddQuad appends vertices and indices. Lengths
 * stay in sixteenths until AddQuad divides them, so the tile arithmetic works in steps of 16.
 * Faces share no vertices, which keeps the normals flat.
 */
#include "tools/meshgen/BoxModel.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace tools {

namespace {

constexpr float SIXTEENTHS = 16.0f;

// One face: its corner at the viewer's lower left and the viewer's right and up directions, seen
// from outside the box, with its extents along them in sixteenths.
struct Face {
    glm::vec3 origin;
    glm::vec3 right;
    glm::vec3 up;
    float width;
    float height;
    Tile tile;
};

// Right and up are chosen for each side so that cross(up, right) points out of the box; AddFace
// takes the normal from that and AddQuad's winding relies on it. For south, cross(Y, X) is -Z.
std::vector<Face> FacesOf(const Box& b) {
    const glm::vec3 m = b.from, M = b.to, s = M - m;
    const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    return {
        {{m.x, m.y, m.z}, X, Y, s.x, s.y, b.south},
        {{M.x, m.y, M.z}, -X, Y, s.x, s.y, b.north},
        {{m.x, m.y, M.z}, -Z, Y, s.z, s.y, b.west},
        {{M.x, m.y, m.z}, Z, Y, s.z, s.y, b.east},
        {{m.x, M.y, m.z}, X, Z, s.x, s.z, b.top},
        {{m.x, m.y, M.z}, X, -Z, s.x, s.z, b.bottom},
    };
}

// Cut points of [start, start + length] at multiples of 16, so no piece crosses a tile border.
std::vector<float> Cuts(float start, float length) {
    std::vector<float> cuts{start};
    // The first cut is the next multiple of 16 strictly above start: start 4 with length 20 gives
    // 4, 16, 24. The small margin keeps an end that falls on a border from adding an empty piece.
    for (float c = std::floor(start / SIXTEENTHS + 1.0f) * SIXTEENTHS; c < start + length - 1e-4f; c += SIXTEENTHS)
        cuts.push_back(c);
    cuts.push_back(start + length);
    return cuts;
}

void AddQuad(engine::MeshData& mesh, const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec3& normal) {
    const uint32_t a = uint32_t(mesh.positions.size());
    for (int i = 0; i < 4; ++i) {
        mesh.positions.push_back(corners[i] / SIXTEENTHS);
        mesh.normals.push_back(normal);
        mesh.uv0.push_back(uvs[i]);
    }
    // Corners come as lower left, lower right, upper left, upper right, so both triangles run
    // clockwise seen from outside.
    for (uint32_t i : {a, a + 2, a + 1, a + 2, a + 3, a + 1}) mesh.indices.push_back(i);
}

void AddFace(engine::MeshData& mesh, const Face& f, UvFit fit, int grid) {
    const auto AtlasUv = [grid](const Tile& tile, float u, float v) {
        return glm::vec2((float(tile.u) + u) / float(grid), (float(tile.v) + v) / float(grid));
    };
    const glm::vec3 normal = glm::normalize(glm::cross(f.up, f.right));
    if (fit == UvFit::STRETCH) {
        const glm::vec3 c[4] = {f.origin, f.origin + f.right * f.width, f.origin + f.up * f.height,
                                f.origin + f.right * f.width + f.up * f.height};
        const glm::vec2 uv[4] = {AtlasUv(f.tile, 0, 0), AtlasUv(f.tile, 1, 0), AtlasUv(f.tile, 0, 1),
                                 AtlasUv(f.tile, 1, 1)};
        AddQuad(mesh, c, uv, normal);
        return;
    }
    // Texels follow the cell grid: the face's position along right and up picks the place in the tile.
    // The cell spans -8..8 across, so shifting by 8 lines tile borders up with cell borders.
    const glm::vec3 gridOrigin = f.origin + glm::vec3(8.0f, 0.0f, 8.0f);
    // Along directions such as -X the positions are negative: a north face from x = 8 to x = -8
    // runs from -16 to 0.
    const float s0 = glm::dot(gridOrigin, f.right), t0 = glm::dot(gridOrigin, f.up);
    const std::vector<float> us = Cuts(s0, f.width), vs = Cuts(t0, f.height);
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        // The piece's midpoint decides its tile, because an end may lie exactly on a border. A
        // piece from 16 to 24 has midpoint 20 and base 16, so u runs from 0 to 0.5.
        const float base = std::floor((us[i] + us[i + 1]) * 0.5f / SIXTEENTHS) * SIXTEENTHS;
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
            const float vBase = std::floor((vs[j] + vs[j + 1]) * 0.5f / SIXTEENTHS) * SIXTEENTHS;
            const glm::vec3 c[4] = {
                f.origin + f.right * (us[i] - s0) + f.up * (vs[j] - t0),
                f.origin + f.right * (us[i + 1] - s0) + f.up * (vs[j] - t0),
                f.origin + f.right * (us[i] - s0) + f.up * (vs[j + 1] - t0),
                f.origin + f.right * (us[i + 1] - s0) + f.up * (vs[j + 1] - t0),
            };
            const float u0 = (us[i] - base) / SIXTEENTHS, u1 = (us[i + 1] - base) / SIXTEENTHS;
            const float v0 = (vs[j] - vBase) / SIXTEENTHS, v1 = (vs[j + 1] - vBase) / SIXTEENTHS;
            const glm::vec2 uv[4] = {AtlasUv(f.tile, u0, v0), AtlasUv(f.tile, u1, v0), AtlasUv(f.tile, u0, v1),
                                     AtlasUv(f.tile, u1, v1)};
            AddQuad(mesh, c, uv, normal);
        }
    }
}

} // namespace

engine::MeshData BuildBoxMesh(const std::vector<Box>& boxes, const std::string& name, int grid) {
    engine::MeshData mesh;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        const glm::vec3 size = box.to - box.from;
        // Written as a negated test so that a NaN size fails too.
        if (!(size.x > 0 && size.y > 0 && size.z > 0))
            throw std::runtime_error("model \"" + name + "\": box " + std::to_string(i + 1) + " has no volume");
        for (const Face& face : FacesOf(box)) AddFace(mesh, face, box.fit, grid);
    }
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace tools
