#include "app/ShowcaseLayout.h"

#include <cmath>
#include <cstdio>

#include <glm/gtc/matrix_transform.hpp>

#include "app/SceneLook.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "game/construction/BlockPlacement.h"
#include "game/construction/BuildWindow.h"
#include "game/construction/ChunkMesher.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"

namespace app {
namespace {

using game::BlockGroup;
using game::BlockModelType;
using game::MeshBlock;

// Layout levels start at -1 (stairs reach down), so level y sits in window row y + 1.
constexpr int ROW_OF_LEVEL_0 = 1;

void AddRenderer(engine::Scene& scene, const char* name, engine::MeshData data, std::shared_ptr<engine::Material> material,
                 float height = 0.0f) {
    if (data.indices.empty()) return;
    engine::GameObject* object = scene.CreateObject(name);
    object->GetTransform().SetPosition({0, height, 0});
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

    // Plain cubes go through the building window and its mesher, as landed blocks do.
    game::BuildWindow window;
    std::vector<glm::ivec3> ownMeshes;  // window cells of blocks with their own mesh
    int placed = 0;
    for (const auto& [list, listName] : game::LAYOUT_LISTS) {
        if (list == &game::Layout::ceiling) continue;  // open at the top, so the rooms show
        for (const game::BlockType& place : floor->layout.*list) {
            if (place.id < 0 || size_t(place.id) >= palette.palette->palette.size()) continue;
            const std::string& name = palette.palette->palette[size_t(place.id)];
            auto kind = resources->blocks.find(name);
            int row = place.y + ROW_OF_LEVEL_0;
            if (kind == resources->blocks.end() || kind->second->type == BlockModelType::NPC ||
                !game::BuildWindow::Contains(place.x, row, place.z)) {
                continue;
            }
            window.Set(place.x, row, place.z, game::BlockInfo(kind->second, place, name, place.ys == -1));
            if (kind->second->mesh) ownMeshes.emplace_back(place.x, row, place.z);
            ++placed;
        }
    }
    engine::MeshData cubes, glassCubes;
    game::ChunkMesher::DrawBox(window, {0, 0, 0}, {game::BuildWindow::WIDTH, game::BuildWindow::ROWS, game::BuildWindow::DEPTH},
                               cubes, &glassCubes);
    cubes.RecalculateNormals();
    glassCubes.RecalculateNormals();

    std::vector<engine::CombineInstance> solid, seeThrough;
    for (glm::ivec3 at : ownMeshes) {
        // Placed as the game places a settled block of the same cell, doors closed.
        const game::BlockInfo& cell = window.Cell(at.x, at.y, at.z);
        bool clear = cell.block->group == BlockGroup::TRANSLUCENT || cell.block->group == BlockGroup::DOOR;
        glm::mat4 placement = game::BlockPlacement::Settled(cell, at.y - ROW_OF_LEVEL_0).Matrix();
        (clear ? seeThrough : solid).push_back({cell.block->mesh.get(), placement});
    }
    auto main = SceneLook::BlockMaterial(atlas);
    auto custom = main->Copy();
    custom->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
    auto translucent = SceneLook::TranslucentMaterial(atlas);

    AddRenderer(scene, "MeshChunk0", std::move(cubes), main, -ROW_OF_LEVEL_0);
    AddRenderer(scene, "TranslucentMeshChunk0", std::move(glassCubes), translucent, -ROW_OF_LEVEL_0);
    AddRenderer(scene, "Custom", engine::MeshData::Combine(solid), custom);
    AddRenderer(scene, "Translucent", engine::MeshData::Combine(seeThrough), translucent);
    centre = glm::vec3((floor->size.x - 1) * 0.5f, floor->size.y * 0.4f, (floor->size.z - 1) * 0.5f);
    std::printf("showcase: layout %s with palette %s, %d blocks\n", layoutName.c_str(), paletteName.c_str(), placed);
    return true;
}

}  // namespace app
