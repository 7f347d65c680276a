// A character's figure on the overlay: the scenes that present a character make it the same way.
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonuses/BaseBonus.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/ui/TutorialController.h"
#include "game/scene/Npc.h"

namespace game {

// Needs the overlay camera, which becomes the figure's parent, so MODEL_PLACE is measured from it.
// The figure starts at scale zero and stays unseen until PresentFigure grows it. SetLocal writes
// an identity rotation, so the half turn towards the camera has to come after it.
engine::GameObject* BaseBonus::MakeFigure(engine::GameObject& prefab, NpcType type, const std::string& skin) {
    engine::GameObject* figure = GetScene().Instantiate(prefab, &camera->GetGameObject());
    if (Npc* npc = figure->GetComponent<Npc>()) GetScene().Destroy(npc);
    figure->GetTransform().SetLocal(MODEL_PLACE, glm::quat(1, 0, 0, 0), glm::vec3(0.0f));
    figure->GetTransform().SetLocalEulerAngles({0, 180, 0});
    Extensions::SetSkin(figure->GetComponentsInChildren<engine::MeshRenderer>(true), type, skin, false, true);
    SetShadows(*figure, false);
    Isolate(*figure);
    figure->SetActive(true);
    if (auto* animator = figure->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("Idle");
    return figure;
}

engine::Routine BaseBonus::PresentFigure(engine::GameObject* figure, const CharacterInfo& character, int level,
                                         bool takeAfterSpin) {
    ui->ShowParticles();
    if (figure) engine::Tween::Scale(figure->GetTransform(), FIGURE_SCALE, 0.2f);
    ShowCard(character, level, CardTitle(level));
    if (figure) Turntable(figure->GetTransform());
    // With takeAfterSpin the button comes 2.5 seconds later; without it the button appears while
    // the figure is still growing and speeding up.
    if (takeAfterSpin) co_await engine::WaitForSeconds(TURNTABLE_TIME);
    co_await ui->ShowFreeButtons({0, -250}, lang()["take"]);
    FadeCard(0);
    ui->HideParticles();
    // Without a figure the scene is only the card and the button, and it ends here.
    if (!figure) co_return;
    engine::Tween shrink = engine::Tween::Scale(figure->GetTransform(), 0.0f, 0.2f).SetEase(engine::Ease::IN_BACK);
    // The shrink works on the figure's transform, so the figure is destroyed only once it has
    // finished.
    co_await engine::WaitForCompletion(shrink);
    GetScene().Destroy(figure);
}

}  // namespace game
