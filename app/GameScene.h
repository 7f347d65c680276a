#pragma once

#include "app/CommandLine.h"

namespace engine {
class Scene;
}

namespace app {

// The composition root of the game: every scene object, controller and scene-set value.
class GameScene {
public:
    // Builds the scene of a new game on the Earth; throws with the file and entry at fault when the
    // game data cannot be loaded.
    static void Build(engine::Scene& scene, const CommandLine& commandLine);
};

}  // namespace app
