/*
 * Builds a camera with a cube in front of it, rendering to a texture, and swaps the cube's block
 * type on request. The constructor makes both objects under the rig and shows a first kind; after
 * that SetKinds fills the list, Change steps through it and Turn spins the cube by elapsed time.
 * Show resolves a kind's name to block data through the shared ResourcesController.
 */
#include "game/ui/BlockPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/construction/CubeMesh.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/PreviewCamera.h"

namespace game {
namespace {

// The block stands a little low before the camera and leans back, so its top shows.
constexpr glm::vec3 BLOCK_PLACE{0, -0.4f, 5};
constexpr glm::vec3 BLOCK_TILT{-30, 0, 0};

}  // namespace

BlockPreview::BlockPreview(engine::GameObject& rig, float x, float spinSpeed, std::shared_ptr<engine::Material> material,
                           Axis turnAxis)
    : texture(std::make_shared<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, 0)), spin(spinSpeed), axis(turnAxis) {
    engine::Scene& scene = rig.GetScene();
    int layer = engine::LayerTable::Main().RequireLayer(LAYER);
    engine::GameObject* cameraObject = scene.CreateObject("BlockCamera", &rig);
    cameraObject->GetTransform().SetLocalPosition({x, 0, 0});
    cameraObject->GetTransform().SetLocalEulerAngles({0, 180, 0});
    AddPreviewCamera(*cameraObject, texture, layer, FIELD_OF_VIEW);

    // As a child of the camera the block keeps its place in the view wherever the rig stands, and
    // it gets the same layer the camera was given.
    engine::GameObject* blockObject = scene.CreateObject("Block", cameraObject);
    blockObject->SetLayer(layer);
    blockObject->GetTransform().SetLocalPosition(BLOCK_PLACE);
    blockObject->GetTransform().SetLocalEulerAngles(BLOCK_TILT);
    auto* renderer = blockObject->AddComponent<engine::MeshRenderer>(nullptr, std::move(material));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    block = blockObject->AddComponent<CubeMesh>();
    // Shown outside the list, so index stays -1 and the first Change begins at entry 0.
    Show(FIRST_KIND);
}

void BlockPreview::SetKinds(std::vector<std::string> list) {
    kinds = std::move(list);
    index = -1;
}

void BlockPreview::Change() {
    if (kinds.empty()) return;
    // With three kinds the index runs 0, 1, 2 and back to 0. It advances even when Show cannot
    // find the kind, so the next change moves past an unknown name.
    index = (index + 1) % int(kinds.size());
    Show(kinds[size_t(index)]);
}

void BlockPreview::Turn(float deltaTime) {
    block->GetTransform().Rotate({0, spin * deltaTime, 0}, axis == Axis::WORLD ? engine::Space::WORLD : engine::Space::SELF);
}

void BlockPreview::SetMaterial(std::shared_ptr<engine::Material> material) {
    block->GetGameObject().GetComponent<engine::MeshRenderer>()->SetMaterial(std::move(material));
}

// Without resources, or with an unknown kind, the cube keeps the block it had.
void BlockPreview::Show(const std::string& kind) {
    const ResourcesController* resources = Controller::resources;
    if (!resources) return;
    auto found = resources->blocks.find(kind);
    if (found == resources->blocks.end()) {
        engine::Log::Warning("block preview: no block kind '{}' to show", kind);
        return;
    }
    block->SetType(found->second);
}

}  // namespace game
