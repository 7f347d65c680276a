#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MeshData.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

// Gives painting blocks their mesh: a thin framed slab on the +x side of the cell with a picture
// drawn at random from an 8 x 8 atlas of tiles (pictures row by row from tile (0, 0); the frame's
// texture in tile (7, 7)). The block's rotation turns it onto the wall it hangs on.
class PaintingCreator : public engine::Component {
public:
    static constexpr float TEXTURE_STEP = 1.0f / 8.0f;
    static constexpr float FRONT_X = 0.40625f;  // the picture's face; the slab is 3/32 thick

    // Pictures in the atlas, and the material whose texture is the atlas; set by the scene.
    int paintingsCount = 1;
    std::shared_ptr<engine::Material> material;

    // Gives the block object a new painting mesh and the painting material.
    void CreatePainting(engine::GameObject& block) const;
    // The mesh of the painting showing picture `picture`: five quads, no bottom face.
    static engine::MeshData PaintingMesh(int picture);
};

}  // namespace game
