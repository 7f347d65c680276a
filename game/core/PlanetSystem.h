#pragma once

#include <array>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

// The planet seen below the building once it has left the ground: the Earth with its clouds and
// blue atmosphere, or the Moon with a purple glow. Its top stands at its object's place, so it
// shrinks away below as the camera rises; its material blends from close detail (two scales of a
// detail texture that zoom with the height) to the whole planet.
class PlanetSystem : public engine::Component {
public:
    static constexpr float HIGHEST_SCALE_FACTOR = 10.0f;

    // Scene-set.
    engine::GameObject* planet = nullptr;
    engine::GameObject* clouds = nullptr;
    engine::GameObject* glow = nullptr;
    std::array<std::shared_ptr<engine::Material>, 2> materials;  // 0 the Earth, 1 the Moon
    bool IsShowing = false;
    bool IsGlowShowing = false;
    std::shared_ptr<engine::Material> material;  // the planet material in use
    engine::Color earthGlowColor{0.4f, 0.6509804f, 1.0f, 1.0f};
    engine::Color moonGlowColor{0.6871745f, 0.2745098f, 0.9529412f, 1.0f};

    // Shows it; its cloud layer and glow are on exactly when asked (a layer left on from the
    // Earth must not show on the Moon), the glow in the Earth's colour.
    void Show(bool withClouds, bool withGlow);
    void Hide();
    void SwitchMaterial(int index);
    void ShowMoonGlow();
    // Sizes the planet, places the glow and sets the material's detail for a camera that high above
    // the planet's object (taken as at least 1).
    void UpdateAll(float camY);

private:
    void SetGlowColor(const engine::Color& colour);
};

// The next destination hanging in the sky: the Moon seen from the Earth, Mars from the Moon. It
// turns about its up axis one degree a second.
class NextPlanet : public engine::Component {
public:
    std::array<std::shared_ptr<engine::Material>, 2> nextPlanetMaterials;  // 0 the Moon, 1 Mars
    bool IsNextPlanetShow = false;

    void Show(int index);
    void Hide();
    void Update() override;
};

}  // namespace game
