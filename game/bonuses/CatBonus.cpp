/*
 * Stages the caged cat on a copy of the cage, leaving the landed one hidden from then on. Execute
 * lifts the copy with the cat inside, shows the card and glow, and waits for the answer. If
 * accepted, the copy is destroyed and the cat moves to the scene container for its own
 * presentation. If declined, the copy flies back and becomes the cage in the world. Both paths
 * meet again to clear the card and container and to report through EndBonusFloor.
 */
#include "game/bonuses/CatBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/construction/MeshController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/scene/LightController.h"
#include "game/scene/Npc.h"
#include "game/ui/TutorialController.h"

namespace game {

// Returns null without a cat prefab, and the scene then plays with an empty cage. The cat is
// parented to the cage, so it travels with it during the lift and the return.
engine::GameObject* CatBonus::MakeCat(engine::GameObject& cage, const CharacterInfo& info) {
    if (!catPrefab) return nullptr;
    engine::GameObject* cat = GetScene().Instantiate(*catPrefab, &cage);
    if (Npc* npc = cat->GetComponent<Npc>()) GetScene().Destroy(npc);
    cat->GetTransform().SetLocal(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::vec3(CAT_SCALE));
    Extensions::SetSkin(cat->GetComponentsInChildren<engine::MeshRenderer>(true), NpcType::CAT, info.name);
    SetShadows(*cat, false);
    cat->SetActive(true);
    return cat;
}

// Returns the colour goldenBack had, which GlowOut needs to restore the shared overlay part.
// Without goldenBack the returned colour is a placeholder that GlowOut ignores.
engine::Color CatBonus::Glow() {
    if (!goldenBack) return {};
    goldenBack->GetGameObject().SetActive(true);
    const engine::Color before = goldenBack->color;
    goldenBack->color = backColor;
    goldenBack->alpha = 1;
    engine::Transform& t = goldenBack->GetTransform();
    t.SetLocalScale(glm::vec3(0.0f));
    // It grows from 0 to 1 in 0.3 seconds, then swings between 1 and 0.8 without end, half a
    // second each way.
    engine::Tween::Scale(t, 1.0f, 0.3f).OnComplete([&t] {
        engine::Tween::Scale(t, 0.8f, 0.5f).SetLoops(-1, engine::LoopType::YOYO);
    });
    return before;
}

void CatBonus::GlowOut(engine::Color before) {
    if (!goldenBack) return;
    engine::UiImage* glow = goldenBack;
    // The pulse never ends by itself and would keep writing the scale against the shrink.
    engine::Tween::Kill(glow->GetGameObject());  // the pulse
    engine::Tween::Scale(glow->GetTransform(), 0.0f, 0.2f).OnComplete([glow, before] {
        glow->GetGameObject().SetActive(false);
        glow->color = before;
    });
}

// oldCage and catInfo must not be null. The shared pointer is held by value, so the cat's data
// outlives every wait.
engine::Routine CatBonus::Execute(engine::GameObject* oldCage, std::shared_ptr<const CharacterInfo> catInfo, int level,
                                  std::function<void(bool)> end) {
    engine::Scene& scene = GetScene();
    engine::GameObject* parent = OpenPropStage(PROP_TURN);
    const Placement saved = PlacementOf(oldCage->GetTransform());
    engine::GameObject* copy = scene.Instantiate(cagePrefab ? *cagePrefab : *oldCage, nullptr);
    copy->GetTransform().SetPosition(saved.position);
    copy->GetTransform().SetRotation(saved.rotation);
    copy->GetTransform().SetLocalScale(saved.scale);
    copy->SetActive(true);
    engine::GameObject* cat = MakeCat(*copy, *catInfo);
    oldCage->SetActive(false);
    // Taken after the cat is put in the cage, so the list holds the cat's objects too and the
    // decline path can restore them together.
    const std::vector<engine::GameObject*> isolated = Isolate(*copy);
    co_await engine::NextFrame();

    // A 35-degree view gives a distance of 8, a 70-degree one 4. Without a camera 35 is assumed.
    co_await Lift(*copy, *parent, {0.5f, 0.4f}, LiftDistance(camera ? camera->fieldOfView : 35.0f));
    ShowCard(*catInfo, level, lang()["save_the_cat"]);
    const engine::Color glowColor = Glow();
    co_await ui->ShowButtons({0, -270}, AdPlacement::BONUS_LEVEL, lang().OPEN);
    const bool isConfirmed = ui->IsConfirmed;
    FadeCard(0);

    if (isConfirmed) {
        engine::Transform& t = copy->GetTransform();
        engine::Tween::ShakeRotation(t, 1.0f, glm::vec3(10.0f), 10, 90, true);
        // Both shakes last one second, so waiting for this one covers the other as well.
        co_await engine::WaitForCompletion(engine::Tween::ShakePosition(t, 1.0f, glm::vec3(0.05f), 10, 90, false));
        Flash();
        ui->ShowParticles();
        // The cat is still a child of the cage copy, so it must move out before the copy is
        // destroyed.
        if (cat) cat->SetParent(parent, true);
        scene.Destroy(copy);
        // From here the copy is gone; only the declined branch below uses it again.
        copy = nullptr;
        if (ui->newCharacterText) ui->newCharacterText->SetText(CardTitle(level));
        FadeCard(1);
        if (cat) {
            Turntable(cat->GetTransform());
            co_await engine::WaitForSeconds(TURNTABLE_TIME);
        }
        co_await ui->ShowFreeButtons({0, -250}, lang()["take"]);
        FadeCard(0);
        if (cat) engine::Tween::Scale(cat->GetTransform(), 0.0f, 0.2f).SetEase(engine::Ease::IN_BACK);
        ui->HideParticles();
    }
    GlowOut(glowColor);
    // Ends the dialog mood that OpenPropStage set, whichever answer was given.
    if (Controller::light) Controller::light->DialogOff();

    if (isConfirmed) {
        ui->FadeOut(true);
        co_await ui->WaitForHiding();
    } else {
        ui->FadeOut(false);
        // The overlay fades while the copy flies back, and the coroutine goes on once it has
        // landed.
        co_await ReturnTo(copy->GetTransform(), saved);
        // The copy with the cat inside takes the old cage's place for the rest of the building's life,
        // tappable no more.
        copy->SetParent(nullptr, true);
        SetLayer(isolated, MeshController::BonusChestLayer);
        if (Controller::mesh) Controller::mesh->toDestroy.push_back(copy);
        if (container) container->GetGameObject().SetActive(false);
    }

    CardOff();
    // A declined cage has already been detached from this container, so destroying it takes only
    // what is left of the scene, such as a freed cat.
    scene.Destroy(parent);
    EndBonusFloor(catInfo->name, isConfirmed, false, level + 1, [&end, isConfirmed] {
        if (end) end(isConfirmed);
    });
}

}  // namespace game
