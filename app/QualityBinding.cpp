/*
 * Carries the quality setting into the rendering: while a binding lives,
 * LocalSettings::applyQuality calls its Apply, which sets shadows, colour correction and the
 * world's shaders.
 */
#include "app/QualityBinding.h"

#include "app/WorldScenery.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/construction/MeshController.h"
#include "game/core/LocalSettings.h"
#include "game/scene/ColorCorrection.h"

namespace app {

QualityBinding::QualityBinding(game::MeshController& world) : world(world) {
    current = this;
    // The callback holds this object's address, so the destructor has to take it back.
    game::LocalSettings::applyQuality = [this](int quality) { Apply(quality); };
}

QualityBinding::~QualityBinding() {
    // A later binding has replaced the callback with its own, and clearing it here would cut that
    // one off.
    if (current != this) return;
    current = nullptr;
    game::LocalSettings::applyQuality = nullptr;
}

void QualityBinding::Apply(int quality) {
    engine::RenderSettings::Main().shadows = quality >= 1 ? engine::ShadowQuality::HARD : engine::ShadowQuality::NONE;
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::GameObject& lens = camera->GetGameObject();
        // Checking first makes repeated calls harmless: going from quality 1 to 2 adds no second
        // correction.
        game::ColorCorrection* correction = lens.GetComponent<game::ColorCorrection>();
        if (quality >= 1 && !correction) lens.AddComponent<game::ColorCorrection>();
        if (quality < 1 && correction) lens.RemoveComponent(correction);
    }
    world.SetQualityShaders(WorldScenery::ShadersForQuality(quality));
}

}  // namespace app
