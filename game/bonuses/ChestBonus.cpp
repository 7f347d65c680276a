/*
 * Runs the chest scene as one coroutine: Execute puts the chest on the prop stage, waits for the
 * player's answer, and on a yes awaits Open and then ThrowCoins before it clears the stage.
 * Because it awaits both, the sum it passes by reference stays alive in its own frame. The chest
 * ends either back at its saved placement or destroyed, and EndBonusFloor is the last call.
 */
#include "game/bonuses/ChestBonus.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/bonuses/ChestLid.h"
#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/Coin2.h"
#include "game/scene/LightController.h"
#include "game/scene/SoundController.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// Seconds a coin takes to reach the counter; its destruction is delayed by the same value, so the
// two must stay equal.
constexpr float COIN_FLIGHT = 0.5f;
}  // namespace

// Each slot is used once, so no two coins share an angle: slot 0 gives 10 degrees, slot 3 gives 10
// + 8 * 3 = 34, slot 9 gives 82.
std::array<float, ChestBonus::COINS> ChestBonus::CoinAngles(engine::Random& random) {
    // A random permutation of the slots: each slot gets a random key and the slots are sorted by it.
    std::array<float, COINS> keys{};
    for (float& key : keys) key = random.Value();
    std::array<int, COINS> order{};
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal keys keep slot order and the same draws give the same angles with any
    // standard library.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    std::array<float, COINS> angles{};
    for (int i = 0; i < COINS; ++i) angles[i] = START_ANGLE + ANGLE_STEP * static_cast<float>(order[i]);
    return angles;
}

engine::Routine ChestBonus::Open(engine::GameObject& chest) {
    if (auto* animator = chest.GetComponentInChildren<engine::Animator>()) animator->SetTrigger("Open");
    // The swing runs on its own; the 0.8 s wait below outlasts its 0.35 s, so the coins start
    // after the lid is up.
    if (openPrefab) ChestLid::SwingOpen(chest, *openPrefab, LID_SECONDS);
    if (Controller::sound) Controller::sound->PlayGoldenChestOpen();
    co_await engine::WaitForSeconds(OPEN_TIME);
}

engine::Routine ChestBonus::ThrowCoins(engine::GameObject& chest, engine::GameObject& parent, const std::string& sum) {
    engine::Transform& box = parent.GetTransform();
    // The distances follow the chest's x scale: at 1 the unit is 0.7, half is 0.28 and the arc's
    // radius is 1.4, give or take 0.28. The absolute value keeps the random ranges in order for a
    // mirrored chest.
    const float min = std::abs(chest.GetTransform().LocalScale().x) * 0.7f;
    const float half = min / 2.5f;
    const glm::vec3 start = chest.GetTransform().LocalPosition();
    const float length = 2 * min;
    const std::array<float, COINS> angles = CoinAngles(random);
    const glm::vec3 spawn = chest.GetTransform().TransformPoint({0, 0.5f, 0});
    std::vector<engine::GameObject*> coins;
    for (int i = 0; i < COINS && coinPrefab; ++i) {
        if (i == 0 && coinText) {
            coinText->SetText(sum);
            coinText->GetGameObject().SetActive(true);
            coinText->alpha = 0;
            UiShortcuts::DOFade(*coinText, 1.0f, 0.5f);
            engine::Transform& t = coinText->GetTransform();
            RiseFrom(*coinText, 100, 750, 0.25f);
            t.SetLocalScale(glm::vec3(0.5f));
            engine::Tween::Scale(t, 1.0f, 0.5f);
        }
        engine::GameObject* coin = GetScene().Instantiate(*coinPrefab, &parent);
        // Inactive until its placement, target and layers are set, so it does not show up half
        // prepared.
        coin->SetActive(false);
        // The spawn point was taken in world space, while SetLocal wants the parent's space.
        glm::vec3 at = box.InverseTransformPoint(spawn);
        at += glm::vec3(random.Range(-min, -half / 2), min * 0.4f, random.Range(-half, half));
        coin->GetTransform().SetLocal(at, glm::quat(1, 0, 0, 0), glm::vec3(COIN_SCALE));
        const float a = glm::radians(angles[i]);
        const float r = length + random.Range(-half, half);
        if (Coin2* hop = coin->GetComponent<Coin2>()) {
            hop->target = start + glm::vec3(r * std::cos(a), 0, r * std::sin(a)) +
                          glm::vec3(random.Range(-half, half), 0, random.Range(-half, half));
        }
        Isolate(*coin);
        coin->SetActive(true);
        coins.push_back(coin);
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(1.0f);
    SyncCameras();
    glm::vec3 target = box.Position();
    if (engine::Camera* main = MainCamera(); main && Controller::ui) {
        // The counter is a screen position; the point 10 units along the camera ray through it
        // gives the coins a world target.
        target = main->ScreenPointToRay(Controller::ui->GetPointsCounterPos()).GetPoint(10);
    }
    for (engine::GameObject* coin : coins) {
        engine::Tween::Move(coin->GetTransform(), target, COIN_FLIGHT).SetEase(engine::Ease::OUT_SINE);
        engine::Tween::DelayedCall(COIN_FLIGHT, [this, coin] { GetScene().Destroy(coin); });
        // Staggered like the throw; the routine returns a frame after the last coin sets off, not
        // when it arrives.
        co_await engine::NextFrame();
    }
    if (coinText) {
        engine::GameObject* text = &coinText->GetGameObject();
        UiShortcuts::DOFade(*coinText, 0.0f, 0.5f).OnComplete([text] { text->SetActive(false); });
    }
}

engine::Routine ChestBonus::Execute(engine::GameObject* chest, std::string name, std::function<void()> confirm,
                                    std::function<void()> end, std::string sum, bool free) {
    (void)name;  // the caller's name for the object; the scene shows every chest alike
    engine::GameObject* parent = OpenPropStage(PROP_TURN);
    engine::Transform& t = chest->GetTransform();
    // Taken before the lift moves the chest, as ReturnTo needs the original placement.
    const Placement saved = PlacementOf(t);
    Isolate(*chest);
    // Collected before Open adds the open copy, so the shadow step at the end covers the chest's
    // own renderers only.
    const std::vector<engine::MeshRenderer*> renderers = chest->GetComponentsInChildren<engine::MeshRenderer>(true);
    co_await engine::NextFrame();

    if (Controller::sound) Controller::sound->PlayGoldenChestReveal();
    co_await Lift(*chest, *parent, {0.5f, 0.4f}, LIFT_DISTANCE);
    engine::Tween turning = Backdrop();
    const std::string title = free ? lang()["free_golden_chest"] : lang()["watch_and_get"] + " ";
    Ribbon(title + "\n<sprite=0>" + sum);
    if (free) {
        co_await ui->ShowFreeButtons({0, -100}, lang().OPEN);
    } else {
        co_await ui->ShowButtons({0, -100}, AdPlacement::BONUS_LEVEL, lang().OPEN);
    }
    // Copied out because the steps below suspend for several frames and still need this answer.
    const bool isConfirmed = ui->IsConfirmed;
    RibbonOut();
    if (isConfirmed) {
        co_await Open(*chest);
        co_await ThrowCoins(*chest, *parent, sum);
    }

    for (engine::MeshRenderer* renderer : renderers) {
        renderer->receiveShadows = true;
        renderer->castShadows = true;
    }
    BackdropOut(turning);
    if (Controller::light) Controller::light->DialogOff();
    ui->FadeOut(false);
    // The chest goes back to its place when the floor it belongs to is a golden-chest floor.
    if (LastFloorWas("bonus_chest")) {
        co_await ReturnTo(t, saved);
        if (Controller::mesh) Controller::mesh->toDestroy.push_back(chest);
        // Detached before the stage object is destroyed below.
        chest->SetParent(nullptr, true);
        // An opened chest stays as a plain object, its open body and lid with it; one not opened can
        // still be tapped.
        chest->SetLayerRecursively(isConfirmed ? MeshController::DefaultLayer : MeshController::BonusChestLayer);
    } else {
        co_await engine::WaitForCompletion(engine::Tween::Scale(t, 0.0f, 0.5f));
        GetScene().Destroy(chest);
    }

    if (isConfirmed && confirm) confirm();
    if (container) container->GetGameObject().SetActive(false);
    GetScene().Destroy(parent);
    EndBonusFloor("chest", isConfirmed, free, 0, end);
}

}  // namespace game
