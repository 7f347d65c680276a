#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/MeshData.h"

namespace engine {

// The faces of a unit cell standing on its bottom centre (x and z from -0.5 to 0.5, y from 0
// to 1), in the order -Z, -X, top, +Z, +X, bottom. Each face lists its corners bottom-left,
// bottom-right, top-left, top-right as seen from outside.
enum class CubeFace { NEG_Z, NEG_X, TOP, POS_Z, POS_X, BOTTOM };
const std::array<std::array<glm::vec3, 4>, 6>& CubeFaceCorners();

// Building blocks for small meshes: showcase scenes, benchmarks and tests.
class Primitives {
public:
    // Appends a quad of four corners (bottom-left, bottom-right, top-left, top-right as seen
    // from its front) as two clockwise triangles; uvs span uvMin to uvMax the same way, and
    // `shade` gives the red vertex channel of each corner.
    static void AppendQuad(MeshData& mesh, const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                           const std::array<float, 4>& shade = {1, 1, 1, 1});
    // Appends one face of a cell whose bottom centre is at `base`, showing atlas tile `tile`
    // of a 32 x 32 atlas.
    static void AppendCubeFace(MeshData& mesh, CubeFace face, glm::vec3 base, glm::ivec2 tile,
                               const std::array<float, 4>& shade = {1, 1, 1, 1});
    // A box of the given size centred on the origin, each face with uvs 0 to 1.
    static MeshData Box(glm::vec3 size);
    // A flat square of side 2 * half in the plane y = 0, facing up, uvs 0 to `tiles`.
    static MeshData Plane(float half, float tiles = 1.0f);
    // A sphere of the given radius about the origin, facing out: `segments` around the vertical
    // axis and `rings` from pole to pole; u runs once round (0 to 1), v from the south pole (0) to
    // the north pole (1).
    static MeshData Sphere(float radius, int segments = 32, int rings = 16);
};

}  // namespace engine
