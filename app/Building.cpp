/*
 * Assembles the building's parts in Awake and publishes the generator and the sequence through
 * game::Controller. The sequence is built on the floor generator, the stream and the chunk host on
 * that sequence, and each chunk mesh gets a child object to draw it. The block data must be loaded
 * before Awake runs.
 */
#include "app/Building.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"

namespace app {

Building::Building(std::shared_ptr<engine::Material> main, std::shared_ptr<engine::Material> translucent)
    : main(std::move(main)), translucent(std::move(translucent)) {}

Building::~Building() {
    // Clears a pointer only if it is still this building's own, so another building that has
    // registered itself since keeps its place.
    if (game::Controller::sequence == sequence.get()) game::Controller::sequence = nullptr;
    if (game::Controller::map == &map) game::Controller::map = nullptr;
}

void Building::Awake() {
    if (!game::Controller::resources) throw std::logic_error("The building needs the game data loaded first");
    map.SetBlocks(game::Controller::resources->blocks);
    sequence = std::make_unique<game::Sequence>(map);
    sequence->levels = &levelEvents;
    stream = std::make_unique<game::SequenceStream>(*sequence);
    oldLevels_ = GetScene().CreateObject("OldLevels", &GetGameObject());
    chunks = std::make_unique<game::ChunkMeshHost>(*sequence, *oldLevels_, main, translucent);
    for (int i = 0; i < game::ChunkMeshes::COUNT; ++i) {
        // Only the solid renderers are kept, for ChunkRenderers().
        chunkRenderers_.push_back(ShowMesh(("MeshChunk" + std::to_string(i)).c_str(), chunks->chunks.Solid(i), main));
        ShowMesh(("TranslucentMeshChunk" + std::to_string(i)).c_str(), chunks->chunks.Translucent(i), translucent);
    }
    // Published last, so an exception above leaves both globals as they were.
    game::Controller::map = &map;
    game::Controller::sequence = sequence.get();
}

engine::MeshRenderer* Building::ShowMesh(const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                                         const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* object = GetScene().CreateObject(name, &GetGameObject());
    return object->AddComponent<engine::MeshRenderer>(mesh, material);
}

}  // namespace app
