#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Material;
class Scene;
class Texture;
}  // namespace engine

namespace app {

// The look both the game and the showcase share: the sun and the sky's light and fog, the ground
// with its water, the block atlas and the block materials, and the main camera's lens.
class SceneLook {
public:
    // The directional light, ambient colour, fog and hard shadows.
    static void AddSunAndSettings(engine::Scene& scene);
    // A grass plane `size` cells wide with water near the building's foot, centred at `centre`.
    static void AddGround(engine::Scene& scene, float size, const glm::vec3& centre);
    // The block atlas "Textures/Blocks/atlas", nearest-filtered with mip levels down to one texel
    // a tile, so tiles never bleed into each other; a painted stand-in when the resources hold none.
    static std::shared_ptr<engine::Texture> LoadAtlas();
    // The lit opaque and the see-through block materials on the atlas.
    static std::shared_ptr<engine::Material> BlockMaterial(const std::shared_ptr<engine::Texture>& atlas);
    static std::shared_ptr<engine::Material> TranslucentMaterial(const std::shared_ptr<engine::Texture>& atlas);
    // A "Main Camera" object with a sky-coloured lens, far clip and the colour-correction pass.
    static engine::GameObject* AddMainCamera(engine::Scene& scene);
};

}  // namespace app
