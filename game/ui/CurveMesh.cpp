/*
 * Maps the mesh's texture coordinates into the sprite's area at Awake, shifts them when the fill
 * changes and draws the triangles with the result. The mesh and sprite must therefore be set
 * before Awake.
 */
#include "game/ui/CurveMesh.h"

#include <array>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiMesh.h"

namespace game {

void CurveMesh::Awake() { MapCoordinates(); }

void CurveMesh::MapCoordinates() {
    baseUVs.clear();
    glm::vec2 textureSize(1.0f);
    glm::vec4 area(0.0f, 0.0f, 1.0f, 1.0f);  // x0, y0, width, height of the sprite in the texture
    if (sprite && sprite->texture) {
        textureSize = glm::vec2(static_cast<float>(sprite->texture->Width()), static_cast<float>(sprite->texture->Height()));
        area = sprite->rect;
    }
    ky = area.w / textureSize.y;
    for (const glm::vec2& uv : mesh.uv0) {
        baseUVs.push_back({area.x / textureSize.x + area.z / textureSize.x * uv.x, area.y / textureSize.y + uv.y * ky});
    }
    uvs = baseUVs;
}

void CurveMesh::Update() {
    if (targetOffset == offset) return;
    offset = targetOffset;
    // Each shift starts from the untouched base, so shifts do not add up. A sprite 256 high in a
    // texture 1024 high has ky 0.25, and a fill of 1 moves v by 0.125.
    for (size_t i = 0; i < uvs.size(); ++i) uvs[i] = baseUVs[i] + glm::vec2(0.0f, targetOffset * 0.5f * ky);
    ++rebuilds;
}

void CurveMesh::Populate(engine::UiMesh& out, const engine::UiRect&, float) {
    // Draws nothing if the mesh's vertex count has changed since the mapping, as the indices could
    // then run past `uvs`.
    if (uvs.size() != mesh.positions.size()) return;
    engine::BatchKey key;
    key.texture = sprite ? sprite->texture : nullptr;
    glm::vec4 colour = color.ToVec4();
    colour.a *= alpha;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::array<engine::SpriteVertex, 3> corners;
        for (size_t c = 0; c < 3; ++c) {
            uint32_t i = mesh.indices[t + c];
            corners[c] = {glm::vec2(mesh.positions[i]), uvs[i], colour};
        }
        out.AddConvex(key, corners);
    }
}

}  // namespace game
