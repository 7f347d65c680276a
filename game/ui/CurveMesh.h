#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/MeshData.h"
#include "engine/ui/Graphic.h"

namespace engine {
struct Sprite;
}

namespace game {

// An interface mesh whose texture slides along it to show progress, such as a path between two
// planets: its mesh's texture coordinates (0 to 1) are mapped into the sprite's place in its atlas,
// and a fill of f moves them up by f halves of the sprite's height, so a sprite drawn half empty
// and half full shows the path filling as f goes from 0 to 1. The coordinates are rebuilt only in
// a frame in which the fill changed.
class CurveMesh : public engine::Graphic {
public:
    // The source mesh (positions in the element's own space, y up) and the sprite; set by the scene.
    engine::MeshData mesh;
    std::shared_ptr<const engine::Sprite> sprite;
    // The fill to show; the map writes it.
    float targetOffset = 0;

    void SetFill(float fill) { targetOffset = fill; }
    // The fill last applied; -1 before the first frame.
    float Offset() const { return offset; }
    const std::vector<glm::vec2>& Uvs() const { return uvs; }
    // Times the coordinates were rebuilt.
    int Rebuilds() const { return rebuilds; }

    void Awake() override;
    void Update() override;
    void Populate(engine::UiMesh& out, const engine::UiRect& rect, float pixelScale) override;

private:
    void MapCoordinates();

    float offset = -1;
    float ky = 0;
    std::vector<glm::vec2> baseUVs;
    std::vector<glm::vec2> uvs;
    int rebuilds = 0;
};

}  // namespace game
