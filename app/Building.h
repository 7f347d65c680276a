#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/construction/ChunkMeshHost.h"
#include "game/construction/LevelsControllerEvents.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"
#include "game/construction/SequenceStream.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}

namespace app {

// The building as the scene holds it: the floor generator, the build sequence with its window,
// the stream the block world draws from, and the chunk meshes and baked levels that show what has
// landed. It registers the generator and the sequence with the game and shows the sixteen chunk
// meshes and the stairs mesh in objects of its own.
class Building : public engine::Component {
public:
    Building(std::shared_ptr<engine::Material> main, std::shared_ptr<engine::Material> translucent);
    ~Building() override;

    void Awake() override;

    game::MapGenerator map;
    std::unique_ptr<game::Sequence> sequence;
    std::unique_ptr<game::SequenceStream> stream;
    game::LevelsControllerEvents levelEvents;
    std::unique_ptr<game::ChunkMeshHost> chunks;

    // The baked levels' container and the renderers of the solid chunks.
    engine::GameObject* OldLevels() const { return oldLevels_; }
    const std::vector<engine::MeshRenderer*>& ChunkRenderers() const { return chunkRenderers_; }

private:
    std::shared_ptr<engine::Material> main;
    std::shared_ptr<engine::Material> translucent;
    engine::GameObject* oldLevels_ = nullptr;
    std::vector<engine::MeshRenderer*> chunkRenderers_;

    engine::MeshRenderer* ShowMesh(const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                  const std::shared_ptr<engine::Material>& material);
};

}  // namespace app
