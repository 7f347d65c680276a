/*
 * Shows, hides and scales the planet below the building and the body in the sky, by switching
 * scene objects and writing values into their materials. Show sets the flags and the Earth's glow
 * colour, SwitchMaterial picks the surface, and ShowMoonGlow recolours the glow, so it has to come
 * after Show. UpdateAll then turns the camera's height into scales, positions and blend values,
 * relying on the glow flag and the material those calls left behind.
 */
#include "game/core/PlanetSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
void SetMaterialOf(engine::GameObject* object, const std::shared_ptr<engine::Material>& material) {
    if (!object || !material) return;
    if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->SetMaterial(material);
}

// An index outside the list is logged and falls back to entry 0, so a bad index still gives a
// planet a surface.
std::shared_ptr<engine::Material> At(const std::array<std::shared_ptr<engine::Material>, 2>& list, int index,
                                     const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("{}: no material {}; the first is used", what, index);
        index = 0;
    }
    return list[static_cast<std::size_t>(index)];
}

// Null when the object is missing or has no renderer; callers test the result and skip their work.
engine::Material* MaterialOf(const engine::GameObject* object) {
    auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->GetMaterial() : nullptr;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void PlanetSystem::Show(bool withClouds, bool withGlow) {
    IsShowing = true;
    IsGlowShowing = withGlow;
    GetGameObject().SetActive(true);
    if (clouds) clouds->SetActive(withClouds);
    if (glow) glow->SetActive(withGlow);
    if (withGlow) SetGlowColor(earthGlowColor);
}

void PlanetSystem::Hide() {
    IsShowing = false;
    IsGlowShowing = false;
    GetGameObject().SetActive(false);
}

// The choice is also kept in `material`, because UpdateAll writes the height-dependent values
// there.
void PlanetSystem::SwitchMaterial(int index) {
    material = At(materials, index, "Planet system");
    SetMaterialOf(planet, material);
}

void PlanetSystem::ShowMoonGlow() {
    if (glow) glow->SetActive(true);
    IsGlowShowing = true;
    SetGlowColor(moonGlowColor);
}

void PlanetSystem::SetGlowColor(const engine::Color& colour) {
    if (engine::Material* haze = MaterialOf(glow)) haze->SetColor("_Color", colour);
}

void PlanetSystem::UpdateAll(float camY) {
    // Right at the planet's height the figures below would divide by zero.
    camY = std::max(camY, 1.0f);
    // The factor stays at 10 up to a height of 800, then falls off: 4000 gives 2.
    float s = std::min(8000.0f / camY, HIGHEST_SCALE_FACTOR);
    // This equals s * s / 3, so the factor 10 gives a scale of about 33.3 and 2 gives about 1.33.
    if (planet) planet->GetTransform().SetLocalScale(glm::vec3(3.0f * (s / 3.0f) * (s / 3.0f)));
    if (IsGlowShowing && glow) {
        glow->GetTransform().SetLocalScale(glm::vec3(glm::mix(0.95f, 1.5f, Clamp01(1200.0f / camY))));
        glow->GetTransform().SetLocalPosition(glm::vec3(0.0f, glm::mix(170.0f, 80.0f, Clamp01(camY / 3000.0f)), 0.0f));
    }
    // 0 up to a height of 1000 and 1 from 3000 on; 2000 gives 0.5.
    const float translation = Clamp01((camY - 1000.0f) / 2000.0f);
    // The clouds blend from a close field to the whole planet's cover as the planet does.
    if (engine::Material* cover = MaterialOf(clouds)) {
        cover->SetFloat("_Translation", translation);
        cover->SetFloat("_Time", static_cast<float>(engine::Time::GameTime()));
    }
    if (!material) return;
    material->SetFloat("_Translation", translation);
    // The whole part of the logarithm picks a pair of detail scales and the fraction blends
    // between them. A height of 1500 gives about 10.55, so the blend is 0.55 and the levels are
    // about 97.7 and 48.8. At 2048 the blend wraps to 0 and _Level1 takes over the value _Level2
    // had.
    float level = std::log2(camY);
    float whole = std::floor(level);
    material->SetFloat("_TranslationDetail", level - whole);
    material->SetFloat("_Level1", std::pow(0.5f, whole) * 100000.0f);
    material->SetFloat("_Level2", std::pow(0.5f, whole + 1.0f) * 100000.0f);
}

void NextPlanet::Show(int index) {
    IsNextPlanetShow = true;
    GetGameObject().SetActive(true);
    SetMaterialOf(&GetGameObject(), At(nextPlanetMaterials, index, "Next planet"));
}

void NextPlanet::Hide() {
    IsNextPlanetShow = false;
    GetGameObject().SetActive(false);
}

void NextPlanet::Update() {
    GetTransform().Rotate(glm::vec3(0.0f, engine::Time::DeltaTime(), 0.0f));
}

}  // namespace game
