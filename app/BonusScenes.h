#pragma once

namespace engine {
class Scene;
}

namespace game {
class LevelsController;
}

namespace app {

// Puts the bonus scenes on the overlay: the decorations and card they borrow, the scene
// components with their models, and the level controller told that bonus floors now wait for them.
class BonusScenes {
public:
    // After the interface and the world are built.
    static void Build(engine::Scene& scene, game::LevelsController& levels);
};

}  // namespace app
