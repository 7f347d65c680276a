/*
 * Builds small meshes as vertex and index lists. Box and AppendCubeFace take their corners from
 * one shared table of cell faces and, like Plane, pass them to AppendQuad, which fixes the corner
 * order, uvs and winding. Quads carry no normals of their own, so Box and Plane compute them at
 * the end, while Sphere writes its normals directly.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace engine {

const std::array<std::array<glm::vec3, 4>, 6>& CubeFaceCorners() {
    static const std::array<std::array<glm::vec3, 4>, 6> faces{{
        {{{-.5f, 0, -.5f}, {.5f, 0, -.5f}, {-.5f, 1, -.5f}, {.5f, 1, -.5f}}},  // -Z
        {{{-.5f, 0, .5f}, {-.5f, 0, -.5f}, {-.5f, 1, .5f}, {-.5f, 1, -.5f}}},  // -X
        {{{-.5f, 1, -.5f}, {.5f, 1, -.5f}, {-.5f, 1, .5f}, {.5f, 1, .5f}}},    // top
        {{{.5f, 0, .5f}, {-.5f, 0, .5f}, {.5f, 1, .5f}, {-.5f, 1, .5f}}},      // +Z
        {{{.5f, 0, -.5f}, {.5f, 0, .5f}, {.5f, 1, -.5f}, {.5f, 1, .5f}}},      // +X
        {{{-.5f, 0, .5f}, {.5f, 0, .5f}, {-.5f, 0, -.5f}, {.5f, 0, -.5f}}},    // bottom
    }};
    return faces;
}

void Primitives::AppendQuad(MeshData& mesh, const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                            const std::array<float, 4>& shade) {
    // Indices count from the vertices already present, so quads can be appended to a mesh that
    // isn't empty.
    uint32_t a = uint32_t(mesh.positions.size());
    for (int k = 0; k < 4; ++k) {
        mesh.positions.push_back(corners[k]);
        // Bit 0 of k selects right over left and bit 1 top over bottom: corner 1 gets (uvMax.x,
        // uvMin.y) and corner 2 gets (uvMin.x, uvMax.y).
        mesh.uv0.push_back({(k & 1) ? uvMax.x : uvMin.x, (k & 2) ? uvMax.y : uvMin.y});
        mesh.colors.push_back({shade[k], 0, 0, 1});
    }
    // With a = 4 this gives 4, 6, 5 and 6, 7, 5: two triangles sharing the diagonal from
    // bottom-right to top-left. Reordering them would turn the face round.
    for (uint32_t i : {a, a + 2, a + 1, a + 2, a + 3, a + 1}) mesh.indices.push_back(i);
}

void Primitives::AppendCubeFace(MeshData& mesh, CubeFace face, glm::vec3 base, glm::ivec2 tile,
                                const std::array<float, 4>& shade) {
    std::array<glm::vec3, 4> corners = CubeFaceCorners()[size_t(face)];
    for (glm::vec3& corner : corners) corner += base;
    // Tile (3, 5) covers u from 3/32 to 4/32 and v from 5/32 to 6/32.
    AppendQuad(mesh, corners, glm::vec2(tile) / 32.0f, glm::vec2(tile + 1) / 32.0f, shade);
}

MeshData Primitives::Box(glm::vec3 size) {
    MeshData mesh;
    for (const auto& face : CubeFaceCorners()) {
        std::array<glm::vec3, 4> corners;
        // The cell stands on y = 0, so it is lowered by half before scaling: with a height of 4, y
        // runs from -2 to 2. Each face adds its own four vertices, so edges aren't shared between
        // faces.
        for (int i = 0; i < 4; ++i) corners[i] = (face[i] - glm::vec3(0.0f, 0.5f, 0.0f)) * size;
        AppendQuad(mesh, corners, glm::vec2(0.0f), glm::vec2(1.0f));
    }
    mesh.RecalculateNormals();
    return mesh;
}

MeshData Primitives::Plane(float half, float tiles) {
    MeshData mesh;
    AppendQuad(mesh, {{{-half, 0, -half}, {half, 0, -half}, {-half, 0, half}, {half, 0, half}}}, {0, 0}, {tiles, tiles});
    mesh.RecalculateNormals();
    return mesh;
}

// Lays out a grid of rings + 1 rows by segments + 1 columns, then joins neighbouring cells with
// two triangles each. Both counts must be at least 1, as they are divisors.
MeshData Primitives::Sphere(float radius, int segments, int rings) {
    MeshData mesh;
    constexpr float PI = 3.14159265358979f;
    for (int ring = 0; ring <= rings; ++ring) {
        float v = float(ring) / float(rings);
        float latitude = (v - 0.5f) * PI;
        // The last column repeats the first one's positions with u = 1 instead of 0, so the
        // texture doesn't run backwards across the seam. The defaults give 17 * 33 = 561 vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            float u = float(segment) / float(segments);
            float longitude = u * 2.0f * PI;
            glm::vec3 n(std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude));
            mesh.positions.push_back(n * radius);
            mesh.normals.push_back(n);
            mesh.uv0.push_back({u, v});
        }
    }
    auto at = [segments](int ring, int segment) { return uint32_t(ring * (segments + 1) + segment); };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            uint32_t a = at(ring, segment), b = at(ring, segment + 1), c = at(ring + 1, segment), d = at(ring + 1, segment + 1);
            for (std::array<uint32_t, 3> t : {std::array<uint32_t, 3>{a, b, c}, std::array<uint32_t, 3>{b, d, c}}) {
                // Front faces turn clockwise seen from outside: keep each triangle's normal outward.
                glm::vec3 p0 = mesh.positions[t[0]], p1 = mesh.positions[t[1]], p2 = mesh.positions[t[2]];
                // The sphere is centred on the origin, so the sum of the three corners points
                // outward. A negative dot product means the normal points inward, and swapping two
                // indices reverses it.
                if (glm::dot(glm::cross(p1 - p0, p2 - p0), p0 + p1 + p2) < 0.0f) std::swap(t[1], t[2]);
                mesh.indices.insert(mesh.indices.end(), t.begin(), t.end());
            }
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace engine
