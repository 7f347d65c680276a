#include "app/ShowcaseLayout.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"

namespace app {
namespace {

using game::BlockGroup;
using game::BlockModelType;
using game::MeshBlock;

// Door blocks hinge at their origin; this shift along their own x and z puts the leaf across the cell.
constexpr float DOOR_OFFSET = -0.40625f;

struct Cell {
    const MeshBlock* kind;
    const game::BlockType* place;
};

using Grid = std::map<std::tuple<int, int, int>, Cell>;

bool IsPlainCube(const MeshBlock* kind) {
    return kind && !kind->mesh && kind->type == BlockModelType::BLOCK;
}

// Shade of one corner of a face from the cells in front of it that touch the corner: two sides
// and the corner between them. Both sides shut the corner fully.
float CornerShade(const Grid& grid, glm::ivec3 front, glm::ivec3 along1, glm::ivec3 along2) {
    auto solid = [&](glm::ivec3 c) {
        auto it = grid.find({c.x, c.y, c.z});
        return it != grid.end() && it->second.kind->group == BlockGroup::SOLID;
    };
    bool side1 = solid(front + along1), side2 = solid(front + along2), corner = solid(front + along1 + along2);
    int shut = side1 && side2 ? 3 : int(side1) + int(side2) + int(corner);
    return shut == 0 ? 1.0f : shut == 3 ? 0.3f : 0.5f;
}

// The faces of the plain cubes that no plain cube covers; no bottom faces.
engine::MeshData PlainCubes(const Grid& grid) {
    static const glm::ivec3 NORMALS[5] = {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    engine::MeshData mesh;
    for (const auto& [key, cell] : grid) {
        if (!IsPlainCube(cell.kind)) continue;
        glm::ivec3 at(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        for (int f = 0; f < 5; ++f) {
            glm::ivec3 front = at + NORMALS[f];
            auto neighbour = grid.find({front.x, front.y, front.z});
            if (neighbour != grid.end() && IsPlainCube(neighbour->second.kind)) continue;
            auto face = engine::CubeFace(f);
            std::array<float, 4> shade;
            for (int k = 0; k < 4; ++k) {
                // The corner's direction within the face plane, from the face's centre.
                glm::vec3 corner = engine::CubeFaceCorners()[f][k] - glm::vec3(0, 0.5f, 0);
                glm::ivec3 offset(glm::sign(corner) * (glm::vec3(1.0f) - glm::abs(glm::vec3(NORMALS[f]))));
                glm::ivec3 along1 = offset.x ? glm::ivec3(offset.x, 0, 0) : glm::ivec3(0, offset.y, 0);
                glm::ivec3 along2 = offset - along1;
                shade[k] = CornerShade(grid, front, along1, along2);
            }
            bool flat = face == engine::CubeFace::TOP;
            const game::TextureCoordinates& tile = flat ? cell.kind->texture.top : cell.kind->texture.side;
            engine::Primitives::AppendCubeFace(mesh, face, glm::vec3(at), {tile.u, tile.v}, shade);
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

glm::mat4 Placement(const Cell& cell) {
    const game::BlockType& p = *cell.place;
    auto unit = [](int flag) { return flag == -1 ? -1.0f : 1.0f; };
    glm::vec3 position(p.x, p.y + (p.ys == -1 ? 1 : 0), p.z);
    float yaw = float(p.d);
    if (cell.kind->group == BlockGroup::DOOR) {
        yaw -= 90.0f;
        position -= glm::vec3(DOOR_OFFSET, 0, DOOR_OFFSET);
    }
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::Rotation::FromEuler(0, yaw, 0)) *
           glm::scale(glm::mat4(1.0f), {unit(p.xs), unit(p.ys), unit(p.zs)});
}

void AddRenderer(engine::Scene& scene, const char* name, engine::MeshData data, std::shared_ptr<engine::Material> material) {
    if (data.indices.empty()) return;
    engine::GameObject* object = scene.CreateObject(name);
    object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(data), name), std::move(material));
}

}  // namespace

bool ShowcaseLayout::TryBuild(engine::Scene& scene, const std::shared_ptr<engine::Texture>& atlas,
                              const std::string& layoutName, const std::string& paletteName, glm::vec3& centre) {
    if (!engine::Resources::Exists("blocks") || !engine::Resources::Exists(std::string("Floors/Layouts/Binary/") + layoutName)) {
        return false;
    }
    engine::GameObject* data = scene.CreateObject("Resources");
    data->AddComponent<game::Localization>();
    auto* resources = data->AddComponent<game::ResourcesController>();
    std::shared_ptr<const game::Floor> floor = resources->LoadFloor(layoutName);
    game::PaletteSettings palette = resources->GetPaletteSettings(paletteName);

    Grid grid;
    for (const auto& [list, listName] : game::LAYOUT_LISTS) {
        if (list == &game::Layout::ceiling) continue;  // open at the top, so the rooms show
        for (const game::BlockType& place : floor->layout.*list) {
            if (place.id < 0 || size_t(place.id) >= palette.palette->palette.size()) continue;
            auto kind = resources->blocks.find(palette.palette->palette[size_t(place.id)]);
            if (kind == resources->blocks.end() || kind->second->type == BlockModelType::NPC) continue;
            grid[{place.x, place.y, place.z}] = {kind->second.get(), &place};
        }
    }

    std::vector<engine::CombineInstance> solid, seeThrough;
    for (const auto& [key, cell] : grid) {
        if (!cell.kind->mesh) continue;
        bool clear = cell.kind->group == BlockGroup::TRANSLUCENT || cell.kind->group == BlockGroup::DOOR;
        (clear ? seeThrough : solid).push_back({cell.kind->mesh.get(), Placement(cell)});
    }
    auto main = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), "main");
    main->SetTexture("_MainTex", atlas);
    main->SetRenderQueue(engine::RenderQueue::CHUNKS);
    auto custom = main->Copy();
    custom->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
    auto translucent = std::make_shared<engine::Material>(engine::Shader::Find("Translucent"), "translucent");
    translucent->SetTexture("_MainTex", atlas);
    translucent->SetColor("_Color", {1, 1, 1, 0.75f});

    AddRenderer(scene, "MeshChunk0", PlainCubes(grid), main);
    AddRenderer(scene, "Custom", engine::MeshData::Combine(solid), custom);
    AddRenderer(scene, "Translucent", engine::MeshData::Combine(seeThrough), translucent);
    centre = glm::vec3((floor->size.x - 1) * 0.5f, floor->size.y * 0.4f, (floor->size.z - 1) * 0.5f);
    std::printf("showcase: layout %s with palette %s, %zu blocks\n", layoutName.c_str(), paletteName.c_str(), grid.size());
    return true;
}

}  // namespace app
