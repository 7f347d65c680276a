#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
struct Shader;
}  // namespace engine

namespace game {

class Asteroids;
class NextPlanet;
class PlanetSystem;

// The shaders of one quality level for the block and scenery materials.
struct QualityShaders {
    std::shared_ptr<const engine::Shader> earth;   // the Earth's blocks
    std::shared_ptr<const engine::Shader> moon;    // the Moon's blocks
    std::shared_ptr<const engine::Shader> water;
    std::shared_ptr<const engine::Shader> island;
    std::shared_ptr<const engine::Shader> ground;
    std::shared_ptr<const engine::Shader> planet;  // the planet seen below
};

// What the block world's scenery is made of, set by the scene: the ground with its islands or
// craters (its children), the Earth's water, the planet below and the next one in the sky, the
// stars and the asteroid belt, the block materials of each location, and the world's objects that
// follow the building down (the baked levels' container and the stairs mesh).
struct SceneryObjects {
    static constexpr int EARTH = 0;
    static constexpr int MOON = 1;

    engine::GameObject* ground = nullptr;
    engine::GameObject* water = nullptr;
    std::shared_ptr<engine::Material> groundMaterial;
    std::shared_ptr<engine::Material> moonGroundMaterial;  // the ground's on the Moon, when set
    std::shared_ptr<engine::Material> waterMaterial;
    std::vector<engine::MeshRenderer*> islands;  // the ground's children on the Earth
    std::vector<std::shared_ptr<engine::Material>> islandsMaterials;  // one of each island's own, made at start
    std::shared_ptr<engine::Mesh> earthGroundMesh, moonGroundMesh, earthWaterMesh;
    std::shared_ptr<engine::Mesh> islandMesh, craterMesh;
    std::shared_ptr<engine::Material> craterMaterial;
    PlanetSystem* planetSystem = nullptr;
    NextPlanet* nextPlanet = nullptr;
    engine::GameObject* stars = nullptr;
    std::shared_ptr<engine::Material> starsMaterial;  // "_Alpha": how strongly they shine
    Asteroids* asteroids = nullptr;
    // The block material of each location, and the copies made from them at creation for custom
    // blocks (queue 1940) and chunks (queue 1950).
    std::array<std::shared_ptr<engine::Material>, 2> mainMaterials;
    std::array<std::shared_ptr<engine::Material>, 2> customBlocksMaterials;
    std::array<std::shared_ptr<engine::Material>, 2> chunksMaterials;
    std::array<std::shared_ptr<const engine::Shader>, 2> translucentShaders;
    std::shared_ptr<engine::Material> chunksMain;  // the current location's, on every solid chunk
    std::vector<engine::MeshRenderer*> chunkRenderers;
    engine::GameObject* oldLevels = nullptr;  // the baked levels' container
    engine::GameObject* stairsMesh = nullptr;  // the "Stairs" object; the chunk meshes' when unset
    int lastChild = 0;  // baked levels hidden from the top while scrolling (negative)
    // The sky: the camera's background near the ground and high above it, and in space.
    engine::Color skyColor{0.7122642f, 0.9124619f, 1.0f, 1.0f};  // the Earth's fog colour
    engine::Color highSkyColor{0.09f, 0.16f, 0.38f, 1.0f};
    engine::Color spaceColor{0.015f, 0.02f, 0.05f, 1.0f};
    int location = EARTH;
};

}  // namespace game
