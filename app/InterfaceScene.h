#pragma once

namespace engine {
class Scene;
}

namespace game {
class AdVideo;
class InterfaceHits;
}

namespace app {

// The game's interface: the event system that hands touches to it, the camera that draws it, the
// heads-up display's canvas and the overlay's canvas with its camera for the tutorial and the
// bonus scenes. Built before the world, so the interface takes a frame's touches before the
// world's touch input asks whether a finger is on it.
class InterfaceScene {
public:
    // Builds it; throws naming the panel file and node at fault. Returns what the world's touch
    // input asks of the interface, kept alive by the scene.
    static const game::InterfaceHits& Build(engine::Scene& scene);
    // The screen the desktop's video ads play on, on a canvas over everything else.
    static game::AdVideo* BuildAdScreen(engine::Scene& scene);
};

}  // namespace app
