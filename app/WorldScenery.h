#pragma once

#include <memory>

namespace engine {
class Material;
class Scene;
}  // namespace engine

namespace game {
class MeshController;
struct QualityShaders;
}  // namespace game

namespace app {

class Building;

// The Earth's and the Moon's scenery in the scene, handed to the block world: the island the
// building stands on with the sea and distant islands (craters on the Moon), the planet below with
// its clouds and haze, the next planet, the stars, the asteroid belt, and the block materials of
// both locations. Everything is built from the generated meshes and textures; the block world
// switches and moves it.
class WorldScenery {
public:
    // Builds it before the block world wakes (its materials are copied then).
    static void Build(engine::Scene& scene, game::MeshController& world, Building& building,
                      const std::shared_ptr<engine::Material>& earthBlocks);
    // The shaders of a quality level: 1 high (waves with sun glint, planet detail), 0 low.
    static game::QualityShaders ShadersForQuality(int quality);
};

}  // namespace app
