#pragma once

#include <array>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/foundation/MeshBlock.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

// Gives its object the mesh of one plain cube (origin at the centre of its bottom face) tiled with
// the atlas tiles of a block kind: top and bottom faces the top tile, the four sides the side tile,
// the same faces and vertex order as a cube of the chunk meshes plus a bottom face, no shading.
// A kind with its own mesh shows that mesh instead. Falling cubes of the block world and the
// interface's block previews carry one; a pooled cube is retiled each time it is switched on.
class CubeMesh : public engine::Cloneable<CubeMesh> {
public:
    static constexpr int VERTEX_COUNT = 24;
    static const std::array<glm::vec3, VERTEX_COUNT>& Vertices();
    static const std::array<uint32_t, 36>& Tris();

    std::shared_ptr<MeshBlock> type;  // the kind shown; set before the object is switched on

    void Awake() override;
    void OnEnable() override { UpdateUVs(); }

    // Shows a kind now.
    void SetType(std::shared_ptr<MeshBlock> kind);
    // Writes the cube's vertices, triangles and blank texture coordinates into its mesh.
    void RecalculateMesh();
    // Retiles the cube from the kind's tiles; nothing without a kind.
    void UpdateUVs();

    // The cube mesh this component owns.
    const std::shared_ptr<engine::Mesh>& OwnMesh() const { return mesh_; }
    // The one renderer mesh of a kind's own mesh data, shared by every object that shows it.
    static std::shared_ptr<engine::Mesh> MeshOfKind(const MeshBlock& kind);

private:
    engine::MeshRenderer* Renderer() const;

    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace game
