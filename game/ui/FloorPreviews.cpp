/*
 * Draws a still picture of each floor type once, for menus to show later. Start builds a temporary
 * stage with a model and a camera per type, each camera drawing into its own texture. Update waits
 * for a later frame and then destroys the stage, while the textures live on in the pictures array.
 * Picture hands them out by type index and answers null for an index out of range or a type whose
 * floor could not be made.
 */
#include "game/ui/FloorPreviews.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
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
// The camera is orthographic, so this distance does not change the floor's size in the picture.
constexpr float VIEW_DISTANCE = 40;  // closer than the fog starts
constexpr float MARGIN = 1.04f;

void AddMesh(engine::GameObject& floor, const char* name, engine::MeshData data, std::shared_ptr<engine::Material> material,
             int layer) {
    // A part without triangles or without a material gets no object, so a floor may have fewer
    // than four meshes.
    if (data.indices.empty() || !material) return;
    engine::GameObject* object = floor.GetScene().CreateObject(name, &floor);
    object->SetLayer(layer);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(data), name),
                                                                std::move(material));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
}

// Places an orthographic camera so that the floor's box (cells from -0.5 to size - 0.5, levels from
// 0 to size.y) fills the picture from the viewing direction, with a small margin.
void Frame(engine::Camera& camera, glm::vec3 size) {
    // A floor of 10 x 3 x 10 runs from (-0.5, 0, -0.5) to (9.5, 3, 9.5), with its centre at (4.5,
    // 1.5, 4.5).
    glm::vec3 low(-0.5f, 0, -0.5f), high = low + size;
    glm::vec3 centre = (low + high) * 0.5f;
    engine::Transform& eye = camera.GetTransform();
    eye.SetLocalPosition(centre + VIEW_FROM * VIEW_DISTANCE);
    eye.SetLocalRotation(engine::Rotation::LookRotation(-VIEW_FROM));
    glm::vec3 right = eye.LocalRotation() * glm::vec3(1, 0, 0), up = eye.LocalRotation() * glm::vec3(0, 1, 0);
    // Finds the farthest reach of the eight corners along the camera's right and up axes; the bits
    // of the corner number choose low or high on x, y and z. For 10 x 3 x 10 the reach is about
    // 7.07 sideways and 4.93 upwards, so half is 7.07 and the camera's size about 7.35. One value
    // serves both axes because the texture is square.
    float half = 0;
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        glm::vec3 offset = point - centre;
        half = std::max({half, std::abs(glm::dot(offset, right)), std::abs(glm::dot(offset, up))});
    }
    camera.orthographic = true;
    camera.orthographicSize = half * MARGIN;
}

}  // namespace

std::shared_ptr<engine::RenderTexture> FloorPreviews::Picture(int index) const {
    return index >= 0 && index < TYPES ? pictures[size_t(index)] : nullptr;
}

void FloorPreviews::Start() {
    // Remembered so that Update can tell the frame the floors were made in from a later one.
    drawnIn = engine::Time::FrameCount();
    int layer = engine::LayerTable::Main().RequireLayer(LAYER);
    stage = GetScene().CreateObject("FloorPreviews");
    stage->GetTransform().SetPosition(STAGE_PLACE);
    for (int i = 0; i < TYPES; ++i) {
        engine::GameObject* floor = MakeFloor(i, *stage, layer);
        // Type 3 stands at x = 600; a type that could not be made leaves its place empty and the
        // others do not shift.
        if (floor) floor->GetTransform().SetLocalPosition({FLOOR_SPACING * float(i), 0, 0});
    }
}

void FloorPreviews::Update() {
    // The cameras draw at the end of the frame the floors were made in; the pictures need nothing
    // more of them after that.
    if (rendered || !stage || engine::Time::FrameCount() == drawnIn) return;
    // The cameras and meshes hang under the stage, so destroying it removes them all and ends the
    // drawing.
    GetScene().Destroy(stage);
    stage = nullptr;
    rendered = true;
}

engine::GameObject* FloorPreviews::MakeFloor(int index, engine::GameObject& parent, int layer) {
    const ResourcesController* resources = Controller::resources;
    if (!resources) return nullptr;
    const Layouts& layouts = resources->allLayouts;
    const Palettes& palettes = resources->allPalettes;
    // The index counts along the layouts' own order, and the first layout listed for that type
    // stands for it.
    const std::vector<std::string>* names =
        size_t(index) < layouts.order.size() ? FindEntry(layouts.types, layouts.order[size_t(index)]) : nullptr;
    // Every floor is painted with the first main palette of the first tier.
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

    engine::GameObject* cameraObject = GetScene().CreateObject("Camera", floor);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Only the mesh data was moved out of the model above, so its size can still be read here.
    Frame(*camera, model.size);
    pictures[size_t(index)] = std::make_shared<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, DEPTH_BITS);
    camera->targetTexture = pictures[size_t(index)];
    // Limits the camera to the preview layer, which AddMesh gave to the floor's objects.
    camera->cullingMask = 1u << layer;
    camera->clearFlags = engine::ClearFlags::SOLID_COLOR;
    // A clear background leaves the picture see-through around the floor.
    camera->backgroundColor = engine::Color::Clear();
    return floor;
}

}  // namespace game
