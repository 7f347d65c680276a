#pragma once

namespace engine {
class Scene;
}

namespace app {

// Builds the showcase's scene: ground with water tint, blocks from the block atlas, the sun,
// fog, hard shadows and an orbiting main camera with the colour-correction pass.
class ShowcaseScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace app
