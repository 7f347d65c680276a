#pragma once

#include <memory>

namespace engine {
class Scene;
class Texture;
}

namespace app {

// Builds the showcase's scene: ground with water tint, blocks from the block atlas, the sun,
// fog, hard shadows and an orbiting main camera with the colour-correction pass.
class ShowcaseScene {
public:
    static void Build(engine::Scene& scene);
    // The block atlas "Textures/Blocks/atlas" when the resources hold it, else a stand-in of
    // plain coloured tiles; nearest-filtered so tiles never bleed.
    static std::shared_ptr<engine::Texture> LoadAtlas();
};

}  // namespace app
