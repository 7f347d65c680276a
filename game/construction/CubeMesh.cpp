/*
 * Shows a block kind on one object, either as a cube tiled from the atlas or as the kind's own
 * mesh. Awake builds the cube, UpdateUVs later reads it back and replaces only its texture
 * coordinates, and SetType picks which of the two meshes the renderer gets. The vertex and index
 * tables are built on first use and shared by all cubes, while each component owns its cube mesh.
 */
#include "game/construction/CubeMesh.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/construction/ChunkMesher.h"

namespace game {

// Corners are repeated for each face because neighbouring faces need different normals and tiles.
// Within a face the order is low pair, then high pair, and top and bottom are faces 1 and 5; Tris
// and UpdateUVs both count on this.
const std::array<glm::vec3, CubeMesh::VERTEX_COUNT>& CubeMesh::Vertices() {
    static const std::array<glm::vec3, VERTEX_COUNT> vertices = {{
        {-.5f, 0, -.5f}, {.5f, 0, -.5f}, {-.5f, 1, -.5f}, {.5f, 1, -.5f},  // -Z
        {-.5f, 1, -.5f}, {.5f, 1, -.5f}, {-.5f, 1, .5f},  {.5f, 1, .5f},   // top
        {-.5f, 0, .5f},  {-.5f, 0, -.5f}, {-.5f, 1, .5f}, {-.5f, 1, -.5f}, // -X
        {.5f, 0, .5f},   {-.5f, 0, .5f},  {.5f, 1, .5f},  {-.5f, 1, .5f},  // +Z
        {.5f, 0, -.5f},  {.5f, 0, .5f},   {.5f, 1, -.5f}, {.5f, 1, .5f},   // +X
        {-.5f, 0, .5f},  {.5f, 0, .5f},   {-.5f, 0, -.5f}, {.5f, 0, -.5f}, // bottom
    }};
    return vertices;
}

const std::array<uint32_t, 36>& CubeMesh::Tris() {
    static const std::array<uint32_t, 36> tris = [] {
        std::array<uint32_t, 36> list{};
        for (uint32_t face = 0; face < 6; ++face) {
            uint32_t a = face * 4;
            // Face 2 starts at vertex 8 and gives triangles 8, 10, 9 and 10, 11, 9, which wind the
            // same way round.
            const uint32_t quad[6] = {a, a + 2, a + 1, a + 2, a + 3, a + 1};
            for (int k = 0; k < 6; ++k) list[face * 6 + k] = quad[k];
        }
        return list;
    }();
    return tris;
}

std::shared_ptr<engine::Mesh> CubeMesh::MeshOfKind(const MeshBlock& kind) {
    // Keyed by the kind's mesh data, which the entry keeps alive.
    static std::unordered_map<const engine::MeshData*,
                              std::pair<std::shared_ptr<engine::MeshData>, std::shared_ptr<engine::Mesh>>>
        meshes;
    if (!kind.mesh) return nullptr;
    auto& entry = meshes[kind.mesh.get()];
    // If the data could be freed, another kind's data might later get the same address and be
    // shown with the wrong mesh.
    if (!entry.second) entry = {kind.mesh, std::make_shared<engine::Mesh>(*kind.mesh)};
    return entry.second;
}

engine::MeshRenderer* CubeMesh::Renderer() const {
    return GetGameObject().GetComponent<engine::MeshRenderer>();
}

void CubeMesh::Awake() {
    // The mesh must exist before RecalculateMesh writes to it; until then UpdateUVs returns early.
    mesh_ = std::make_shared<engine::Mesh>();
    if (engine::MeshRenderer* renderer = Renderer()) renderer->mesh = mesh_;
    RecalculateMesh();
}

void CubeMesh::RecalculateMesh() {
    engine::MeshData data;
    data.positions.assign(Vertices().begin(), Vertices().end());
    data.indices.assign(Tris().begin(), Tris().end());
    // UpdateUVs writes by index, so all 24 entries have to be there beforehand.
    data.uv0.assign(VERTEX_COUNT, glm::vec2(0.0f));
    data.RecalculateNormals();
    mesh_->SetData(std::move(data));
}

void CubeMesh::SetType(std::shared_ptr<MeshBlock> kind) {
    type = std::move(kind);
    engine::MeshRenderer* renderer = Renderer();
    if (type && type->mesh) {
        if (renderer) renderer->mesh = MeshOfKind(*type);
        return;
    }
    // Needed when the previous kind showed its own mesh. With a null kind the cube appears with
    // the tiles it had last.
    if (renderer) renderer->mesh = mesh_;
    UpdateUVs();
}

void CubeMesh::UpdateUVs() {
    if (!type || !mesh_) return;
    engine::MeshData data = mesh_->Data();
    constexpr float STEP = ChunkMesher::TEXTURE_STEP;
    for (int face = 0; face < 6; ++face) {
        bool flat = face == 1 || face == 5;  // top and bottom
        TextureCoordinates tile = flat ? type->texture.top : type->texture.side;
        // Tile (3, 5) starts at (3/32, 5/32) and its far corner is (4/32, 6/32).
        glm::vec2 low(tile.u * STEP, tile.v * STEP);
        data.uv0[face * 4 + 0] = low;
        data.uv0[face * 4 + 1] = low + glm::vec2(STEP, 0);
        data.uv0[face * 4 + 2] = low + glm::vec2(0, STEP);
        data.uv0[face * 4 + 3] = low + glm::vec2(STEP, STEP);
    }
    mesh_->SetData(std::move(data));
}

}  // namespace game
