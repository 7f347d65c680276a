#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/MeshData.h"

namespace engine {
class RectTransform;
struct Sprite;
}  // namespace engine

namespace game {

class CurveMesh;

// The path of the map: a band that winds smoothly through the markers, one segment from each
// planet to the next, that fills as the player goes up. Its texture coordinates run along it so
// that a fill of f (CurveMesh::targetOffset) shows the segment full up to the point whose fill
// value is f, each marker exactly at its own value.
class MapPath {
public:
    static constexpr float WIDTH = 40.0f;  // across the band, in canvas units
    static constexpr int SAMPLES = 16;     // points of the curve between two markers

    // Lays one segment per unit of fill under `content` (its bottom-left corner the origin of the
    // points), each a CurveMesh with `sprite` (lower half the empty path, upper half the full one),
    // and returns them from the Earth up.
    static std::vector<CurveMesh*> Lay(engine::RectTransform& content, const std::array<glm::vec2, 7>& points,
                                       const std::array<float, 7>& fills, std::shared_ptr<const engine::Sprite> sprite);
    // The band through `points`, with the fill value (0 to 1 along this segment) at each; `before`
    // and `after` are the points beyond its ends, which bend it in and out.
    static engine::MeshData Band(const std::vector<glm::vec2>& points, const std::vector<float>& fills,
                                 glm::vec2 before, glm::vec2 after);
};

}  // namespace game
