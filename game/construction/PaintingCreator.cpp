/*
 * Builds a painting as separate textured quads, each with its own four vertices so that corners
 * can differ in texture and normal, and hands every painting block a mesh of its own.
 */
#include "game/construction/PaintingCreator.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// One quad of four corners in the given order, textured with atlas tile (u, v).
void AddQuad(engine::MeshData& mesh, const std::array<glm::vec3, 4>& corners, glm::ivec2 tile) {
    const float s = PaintingCreator::TEXTURE_STEP;
    // Taken before the corners are added: the second quad starts at vertex 4, so its triangles are
    // (4, 6, 5) and (6, 7, 5).
    auto b = static_cast<uint32_t>(mesh.positions.size());
    for (const glm::vec3& corner : corners) mesh.positions.push_back(corner);
    mesh.indices.insert(mesh.indices.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    float u = s * static_cast<float>(tile.x), v = s * static_cast<float>(tile.y);
    // Follows the corner order, so callers must list corners as the tile's (0, 0), (1, 0), (0, 1),
    // (1, 1).
    mesh.uv0.insert(mesh.uv0.end(), {{u, v}, {s + u, v}, {u, s + v}, {s + u, s + v}});
}

}  // namespace

engine::MeshData PaintingCreator::PaintingMesh(int picture) {
    // Picture 10 lands in column 2, row 1.
    const glm::ivec2 p(picture % 8, picture / 8), frame(7, 7);
    const float f = FRONT_X;
    engine::MeshData mesh;
    AddQuad(mesh, {{{f, 0, -0.5f}, {0.5f, 0, -0.5f}, {f, 1, -0.5f}, {0.5f, 1, -0.5f}}}, frame);
    AddQuad(mesh, {{{f, 0, 0.5f}, {f, 0, -0.5f}, {f, 1, 0.5f}, {f, 1, -0.5f}}}, p);
    AddQuad(mesh, {{{f, 1, -0.5f}, {0.5f, 1, -0.5f}, {f, 1, 0.5f}, {0.5f, 1, 0.5f}}}, frame);
    AddQuad(mesh, {{{0.5f, 0, 0.5f}, {f, 0, 0.5f}, {0.5f, 1, 0.5f}, {f, 1, 0.5f}}}, frame);
    AddQuad(mesh, {{{0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f}}}, frame);
    mesh.RecalculateNormals();
    return mesh;
}

void PaintingCreator::CreatePainting(engine::GameObject& block) const {
    int picture = engine::Random::Shared().Range(0, paintingsCount);
    auto* renderer = block.GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // The picture lives in the mesh's texture coordinates, so paintings can share one material.
    renderer->mesh = std::make_shared<engine::Mesh>(PaintingMesh(picture), "painting");
    if (material) renderer->SetMaterial(material);
}

}  // namespace game
