#include "game/ui/FloorPreviews.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/construction/FloorModel.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"

namespace game {
namespace {

// The floors stand far below the building and apart from each other, so each camera sees its own.
constexpr glm::vec3 STAGE_PLACE{0, -3000, 0};
constexpr float FLOOR_SPACING = 200;
// Seen from the front left, above, as a player sees the building.
const glm::vec3 VIEW_FROM = glm::normalize(glm::vec3(-1.0f, 0.85f, -1.0f));
constexpr float VIEW_DISTANCE = 40;  // closer than the fog starts
constexpr float MARGIN = 1.08f;

void AddMesh(engine::GameObject& floor, const char* name, engine::MeshData data, std::shared_ptr<engine::Material> material,
             int layer) {
    if (data.indices.empty() || !material) return;
    engine::GameObject* object = floor.GetScene().CreateObject(name, &floor);
    object->SetLayer(layer);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(data), name),
                                                                std::move(material));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
}

}  // namespace

std::shared_ptr<engine::RenderTexture> FloorPreviews::Picture(int index) const {
    return index >= 0 && index < TYPES ? pictures[size_t(index)] : nullptr;
}

void FloorPreviews::Start() {
    int layer = engine::LayerTable::Main().RequireLayer(LAYER);
    stage = GetScene().CreateObject("FloorPreviews");
    stage->GetTransform().SetPosition(STAGE_PLACE);
    for (int i = 0; i < TYPES; ++i) {
        engine::GameObject* floor = MakeFloor(i, *stage, layer);
        if (floor) floor->GetTransform().SetLocalPosition({FLOOR_SPACING * float(i), 0, 0});
    }
}

void FloorPreviews::Update() {
    // The cameras drew in the frame the floors were made; the pictures need nothing more of them.
    if (rendered || !stage) return;
    GetScene().Destroy(stage);
    stage = nullptr;
    rendered = true;
}

engine::GameObject* FloorPreviews::MakeFloor(int index, engine::GameObject& parent, int layer) {
    const ResourcesController* resources = Controller::resources;
    if (!resources) return nullptr;
    const Layouts& layouts = resources->allLayouts;
    const Palettes& palettes = resources->allPalettes;
    const std::vector<std::string>* names =
        size_t(index) < layouts.order.size() ? FindEntry(layouts.types, layouts.order[size_t(index)]) : nullptr;
    const Tier* tier = palettes.order.empty() ? nullptr : FindEntry(palettes.tiers, palettes.order.front());
    if (!names || names->empty() || !tier || tier->main.empty()) {
        engine::Log::Warning("floor previews: no layout or palette for floor type {}", index);
        return nullptr;
    }
    FloorModel model = FloorModel::Build(*resources, *resources->LoadFloor(names->front()),
                                         resources->GetPaletteSettings(tier->main.front()), false);

    engine::GameObject* floor = GetScene().CreateObject("Floor" + std::to_string(index), &parent);
    AddMesh(*floor, "Cubes", std::move(model.cubes), main, layer);
    AddMesh(*floor, "GlassCubes", std::move(model.glassCubes), translucent, layer);
    AddMesh(*floor, "Custom", std::move(model.solid), custom, layer);
    AddMesh(*floor, "SeeThrough", std::move(model.seeThrough), translucent, layer);

    glm::vec3 centre((model.size.x - 1) * 0.5f, model.size.y * 0.4f, (model.size.z - 1) * 0.5f);
    engine::GameObject* cameraObject = GetScene().CreateObject("Camera", floor);
    cameraObject->GetTransform().SetLocalPosition(centre + VIEW_FROM * VIEW_DISTANCE);
    cameraObject->GetTransform().LookAt(cameraObject->GetTransform().Parent()->TransformPoint(centre));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    pictures[size_t(index)] = std::make_shared<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, DEPTH_BITS);
    camera->targetTexture = pictures[size_t(index)];
    camera->cullingMask = 1u << layer;
    camera->orthographic = true;
    // Half the floor's diagonal fits the picture whichever way the floor is seen.
    camera->orthographicSize = 0.5f * glm::length(glm::vec3(model.size.x, 0, model.size.z)) * 0.5f * MARGIN + model.size.y * 0.35f;
    camera->clearFlags = engine::ClearFlags::SOLID_COLOR;
    camera->backgroundColor = engine::Color::Clear();
    return floor;
}

}  // namespace game
