/*
 * Runs the scene that closes a bonus floor as one coroutine: it stops a live character, moves her
 * from the world to an overlay stage with a card and glow, and waits for the buttons. Her pose,
 * parent and isolated objects are recorded before the lift, because the walk back uses them to
 * undo it. Either branch then ends in the same clean-up, and the answer reaches the caller through
 * EndBonusFloor.
 */
#include "game/bonuses/DuckgirlBonus.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/construction/MeshController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/LightController.h"
#include "game/scene/Npc.h"
#include "game/ui/TutorialController.h"

namespace game {


// The behaviour, the animation trigger and the shadows switch together; an absent Npc or Animator
// is skipped.
void DuckgirlBonus::Walk(engine::GameObject& duckgirl, bool walking) {
    if (Npc* npc = duckgirl.GetComponent<Npc>()) npc->SetEnabled(walking);
    if (auto* animator = duckgirl.GetComponentInChildren<engine::Animator>()) animator->SetTrigger(walking ? "Walking" : "Idle");
    SetShadows(duckgirl, walking);
}

engine::Routine DuckgirlBonus::Execute(engine::GameObject* duckgirl, std::shared_ptr<const CharacterInfo> info,
                                       int level, std::function<void(bool)> end) {
    engine::GameObject* parent = OpenPropStage({6, -170, 0});
    Walk(*duckgirl, false);
    engine::Transform& t = duckgirl->GetTransform();
    const Placement saved = PlacementOf(t);
    const std::vector<engine::GameObject*> isolated = Isolate(*duckgirl);
    co_await engine::NextFrame();

    ShowCard(*info, level, CardTitle(level));
    // Read before Lift hands her to the stage; null when she stood at the scene's root.
    engine::GameObject* formerParent = t.Parent() ? &t.Parent()->GetGameObject() : nullptr;
    // The distance shrinks as the view widens: 35 degrees gives 10, 70 gives 5, and without a
    // camera 35 is assumed.
    co_await Lift(*duckgirl, *parent, {0.5f, 0.35f}, LiftDistance(camera ? camera->fieldOfView : 35.0f));
    if (goldenBack) {
        engine::Transform& glow = goldenBack->GetTransform();
        goldenBack->GetGameObject().SetActive(true);
        glow.SetLocalScale(glm::vec3(0.0f));
        goldenBack->alpha = 0;
        UiShortcuts::DOFade(*goldenBack, 1.0f, 0.3f);
        // The glow grows from 0 to 0.3, then swings between 0.3 and 0.25 without end, so it has to
        // be killed explicitly later.
        engine::Tween::Scale(glow, 0.3f, 0.3f).OnComplete([&glow] {
            engine::Tween::Scale(glow, 0.25f, 0.5f).SetLoops(-1, engine::LoopType::YOYO);
        });
    }
    co_await ui->ShowButtons({0, -270}, AdPlacement::BONUS_LEVEL, lang().OPEN);
    const bool isConfirmed = ui->IsConfirmed;

    FadeCard(0);
    if (goldenBack && rays) {
        engine::Tween::Kill(goldenBack->GetGameObject());  // the pulse
        UiShortcuts::DOFade(*goldenBack, 0.0f, 0.4f);
        engine::UiImage* glow = goldenBack;
        engine::UiImage* r = rays;
        // The callback runs when the fade ends, after this block's locals are gone, so it holds
        // copies of the pointers.
        UiShortcuts::DOFade(*rays, 0.0f, 0.4f).OnComplete([this, glow, r] {
            r->GetGameObject().SetActive(false);
            glow->GetGameObject().SetActive(false);
            CardOff();
        });
    }
    if (Controller::light) Controller::light->DialogOff();
    ui->FadeOut(false);
    // She walks back into her floor when the floor she came with is the duck floor.
    if (LastFloorWas("duck")) {
        co_await ReturnTo(t, saved);
        duckgirl->SetParent(formerParent, true);
        Walk(*duckgirl, true);
        SetLayer(isolated, MeshController::DefaultLayer);
    } else {
        // She leaves the stage before it is destroyed below, and is deactivated rather than
        // destroyed.
        duckgirl->SetParent(nullptr, true);
        co_await engine::WaitForCompletion(engine::Tween::Scale(t, 0.0f, 0.5f));
        duckgirl->SetActive(false);
    }

    GetScene().Destroy(parent);
    if (container) container->GetGameObject().SetActive(false);
    // The level passed on is one above the player's whatever the answer, so a new character at 0
    // gives 1.
    EndBonusFloor(info->name, isConfirmed, false, level + 1, [&end, isConfirmed] {
        if (end) end(isConfirmed);
    });
}

}  // namespace game
