#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

// The pictures of the eight floor types in the build menu: a real floor of each type (its first
// layout in the first palette of the first tier, open at the top so its rooms show) drawn once, at
// start, by a camera of its own into a texture. The floors and cameras are gone the frame after;
// the pictures stay for the whole run, so opening the menu draws nothing new.
class FloorPreviews : public engine::Component {
public:
    static constexpr int TYPES = 8;
    static constexpr int TEXTURE_SIZE = 256;
    static constexpr int DEPTH_BITS = 24;
    static constexpr const char* LAYER = "Blocks";

    // Set by the scene: the building's block materials.
    std::shared_ptr<engine::Material> main;         // plain cubes
    std::shared_ptr<engine::Material> custom;       // blocks with their own meshes
    std::shared_ptr<engine::Material> translucent;  // see-through blocks

    // The picture of a type, or nullptr outside the types or when the game data has no floor for it.
    std::shared_ptr<engine::RenderTexture> Picture(int index) const;
    // The floors were drawn and put away.
    bool IsRendered() const { return rendered; }

    void Start() override;
    void Update() override;

private:
    engine::GameObject* MakeFloor(int index, engine::GameObject& stage, int layer);

    std::array<std::shared_ptr<engine::RenderTexture>, TYPES> pictures;
    engine::GameObject* stage = nullptr;  // the floors and cameras of the one frame they draw in
    int64_t drawnIn = 0;                  // that frame
    bool rendered = false;
};

}  // namespace game
