#include "game/bonuses/ChestLid.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

engine::Tween ChestLid::SwingOpen(engine::GameObject& chest, const engine::GameObject& openTemplate, float seconds) {
    for (engine::MeshRenderer* renderer : chest.GetComponents<engine::MeshRenderer>()) renderer->SetEnabled(false);
    engine::GameObject& open = *chest.GetScene().Instantiate(openTemplate, &chest);
    open.GetTransform().SetLocal(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
    open.SetLayerRecursively(chest.Layer());
    open.SetActive(true);
    // Our chest models face -x with the hinge along z at the back: a turn about -z lifts the lid.
    engine::GameObject* lid = open.Find("Lid");
    if (!lid) return {};
    return engine::Tween::RotateLocal(lid->GetTransform(), glm::vec3(0, 0, -SWING_DEGREES), seconds)
        .SetEase(engine::Ease::OUT_BACK);
}

}  // namespace game
