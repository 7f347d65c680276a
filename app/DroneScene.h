#pragma once

namespace engine {
class Scene;
}

namespace game {
class LevelsController;
}

namespace app {

// Puts the drone in the world: its body, four spinning propellers and lights from the block models,
// its hum, and the tap test's answer to a tap on it. The level controller's drone timer sends it.
class DroneScene {
public:
    // After the world is built.
    static void Build(engine::Scene& scene, game::LevelsController& levels);
};

}  // namespace app
