/*
 * Installs a material as the camera's post effect while the component is enabled. Awake finds the
 * camera and the material that the two switches use; without a camera they do nothing.
 */
#include "game/scene/ColorCorrection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Shader.h"

namespace game {

std::shared_ptr<engine::Material> ColorCorrection::LoadMaterial() {
    if (engine::Resources::Exists("Materials/PFX")) return engine::MaterialFile::Load("PFX");
    return std::make_shared<engine::Material>(engine::Shader::Find("PFX"), "PFX");
}

void ColorCorrection::Awake() {
    camera_ = GetGameObject().GetComponent<engine::Camera>();
    if (!mat) mat = LoadMaterial();
}

void ColorCorrection::OnEnable() {
    if (camera_) camera_->postEffect = mat;
}

void ColorCorrection::OnDisable() {
    // An effect that someone else has installed in the meantime is left alone.
    if (camera_ && camera_->postEffect == mat) camera_->postEffect = nullptr;
}

}  // namespace game
