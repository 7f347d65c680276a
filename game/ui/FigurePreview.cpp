#include "game/ui/FigurePreview.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/ui/PreviewCamera.h"

namespace game {
namespace {

// The figure stands before the camera, turned a little towards the screen's middle.
constexpr glm::vec3 FIGURE_PLACE{0, -1.05f, 6};
constexpr glm::vec3 FIGURE_TURN{0, 200, 0};
constexpr float FIELD_OF_VIEW = 24;
// A cat is a third of a person's height: it is shown larger so that it fills the picture too.
constexpr float CAT_SCALE = 2.2f;

}  // namespace

bool FigurePreview::IsCat(const CharacterInfo& info) { return info.mesh == "cat" || info.name.rfind("cat", 0) == 0; }

void FigurePreview::Make(engine::Scene& scene, const std::string& name, glm::vec3 place, engine::UiImage& picture) {
    int layer = engine::LayerTable::Main().RequireLayer(LAYER);
    rendering = scene.CreateObject(name);
    rendering->GetTransform().SetPosition(place);
    rendering->GetTransform().SetLocalEulerAngles({0, 180, 0});
    texture = std::make_shared<engine::RenderTexture>(SIZE, SIZE, 24);
    AddPreviewCamera(*rendering, texture, layer, FIELD_OF_VIEW);
    picture.renderTexture = texture;
    rendering->SetActive(false);
}

void FigurePreview::SetFigures(engine::GameObject* human, engine::GameObject* catFigure) {
    int layer = engine::LayerTable::Main().RequireLayer(LAYER);
    npc = human;
    cat = catFigure;
    for (engine::GameObject* figure : {npc, cat}) {
        if (!figure) continue;
        figure->SetParent(rendering, false);
        figure->GetTransform().SetLocalPosition(FIGURE_PLACE);
        figure->GetTransform().SetLocalEulerAngles(FIGURE_TURN);
        figure->SetLayerRecursively(layer);
        figure->SetActive(false);
    }
    if (cat) cat->GetTransform().SetLocalScale(glm::vec3(CAT_SCALE));
    npcSkin = npc ? npc->GetComponentsInChildren<engine::MeshRenderer>(true) : std::vector<engine::MeshRenderer*>{};
    catSkin = cat ? cat->GetComponentsInChildren<engine::MeshRenderer>(true) : std::vector<engine::MeshRenderer*>{};
    catAnimator = cat ? cat->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

NpcType FigurePreview::Show(const CharacterInfo& info, bool grey) {
    bool isCat = IsCat(info);
    engine::GameObject* shown = isCat ? cat : npc;
    engine::GameObject* other = isCat ? npc : cat;
    if (shown && !shown->ActiveSelf()) {
        if (other) other->SetActive(false);
        shown->SetActive(true);
        if (isCat && catAnimator) catAnimator->SetTrigger(SITTING);
    }
    NpcType kind = isCat ? NpcType::CAT : NpcType::HUMAN;
    if (shown && Controller::skins) Extensions::SetSkin(isCat ? catSkin : npcSkin, kind, info.name, grey, false);
    return kind;
}

void FigurePreview::SetActive(bool on) {
    if (!rendering) return;
    if (on) TurnToTheSun();
    rendering->SetActive(on);
}

// The scene has one sun for every camera. The rig turns so that its camera looks the way the sun
// shines: the light comes over the camera's shoulder and falls on the figure's face.
void FigurePreview::TurnToTheSun() {
    for (engine::Light* light : rendering->GetScene().FindObjectsOfType<engine::Light>()) {
        if (!light->IsActiveAndEnabled()) continue;
        glm::vec3 along = light->GetTransform().Forward();
        if (std::abs(along.x) + std::abs(along.z) < 1e-4f) return;  // straight down: any turn serves
        rendering->GetTransform().SetLocalEulerAngles({0, glm::degrees(std::atan2(along.x, along.z)), 0});
        return;
    }
}

}  // namespace game
