#pragma once

namespace engine {
class Scene;
}

namespace game {
class InterfaceHits;
class LevelsController;
}

namespace app {

// The building's world: sun, sky and ground, the orbit camera with its touch control, the
// building (generator, sequence, chunk meshes, bakes) and the block world that drops the blocks
// in, with the templates of its falling cubes, own-mesh blocks, coins, pickups and smoke.
class WorldScene {
public:
    // Builds it around the level controller; the location opened later fills it. The touch input
    // asks `ui` whether a finger is on the interface.
    static void Build(engine::Scene& scene, game::LevelsController& levels, const game::InterfaceHits& ui);
};

}  // namespace app
