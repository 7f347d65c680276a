/*
 * Loads one floor and its palette from the resources, has FloorModel turn them into four sets of
 * mesh data and gives each set an object with a renderer. The four share three materials made from
 * one atlas: opaque cubes, opaque custom blocks and everything see-through.
 */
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
#include "game/construction/FloorModel.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"

namespace app {
namespace {

void AddRenderer(engine::Scene& scene, const char* name, engine::MeshData data, std::shared_ptr<engine::Material> material) {
    // A layout may lack a kind of block, such as glass; it then gets no object.
    if (data.indices.empty()) return;
    engine::GameObject* object = scene.CreateObject(name);
    object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(data), name), std::move(material));
}

}  // namespace

bool ShowcaseLayout::TryBuild(engine::Scene& scene, const std::shared_ptr<engine::Texture>& atlas,
                              const std::string& layoutName, const std::string& paletteName, glm::vec3& centre) {
    // Checked before any object is created, so on false the scene and centre are untouched.
    if (!engine::Resources::Exists("blocks") || !engine::Resources::Exists(std::string("Floors/Layouts/Binary/") + layoutName)) {
        return false;
    }
    engine::GameObject* data = scene.CreateObject("Resources");
    data->AddComponent<game::Localization>();
    auto* resources = data->AddComponent<game::ResourcesController>();
    std::shared_ptr<const game::Floor> floor = resources->LoadFloor(layoutName);
    game::PaletteSettings palette = resources->GetPaletteSettings(paletteName);

    game::FloorModel model = game::FloorModel::Build(*resources, *floor, palette, false);  // open, so the rooms show
    auto main = SceneLook::BlockMaterial(atlas);
    // A copy, because the render queue belongs to the material: setting it on main would move the
    // cubes as well.
    auto custom = main->Copy();
    custom->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
    auto translucent = SceneLook::TranslucentMaterial(atlas);

    // The mesh data is moved out of the model; only its block count is read afterwards.
    AddRenderer(scene, "MeshChunk0", std::move(model.cubes), main);
    AddRenderer(scene, "TranslucentMeshChunk0", std::move(model.glassCubes), translucent);
    AddRenderer(scene, "Custom", std::move(model.solid), custom);
    AddRenderer(scene, "Translucent", std::move(model.seeThrough), translucent);
    // Cells count from 0, so a floor 11 wide has its middle at (11 - 1) * 0.5 = 5. The height is
    // 0.4 of the floor's, a little below the middle.
    centre = glm::vec3((floor->size.x - 1) * 0.5f, floor->size.y * 0.4f, (floor->size.z - 1) * 0.5f);
    std::printf("showcase: layout %s with palette %s, %d blocks\n", layoutName.c_str(), paletteName.c_str(), model.blocks);
    return true;
}

}  // namespace app
