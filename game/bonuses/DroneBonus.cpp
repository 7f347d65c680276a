/*
 * Runs the drone's offer as one coroutine that borrows the drone, its lights and the display's
 * drone camera, and hands them back in the second half. The drone is stopped first and nothing
 * here restarts it; that is left to end. The reward goes through the display's coin burst, or
 * straight to confirm without a display. ui->Release comes last, after end and the analytics
 * record.
 */
#include "game/bonuses/DroneBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/bonuses/OfferedDrone.h"
#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/LightController.h"
#include "game/core/LevelsController.h"
#include "game/services/Analytics.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// The drone's lights are interface sprites: they go above the dimmer while the scene holds it.
struct LightsPlace {
    engine::GameObject* lights = nullptr;
    // Null when the lights had no parent.
    engine::GameObject* parent = nullptr;
    int siblingIndex = 0;
};
}  // namespace

engine::Routine DroneBonus::Execute(engine::GameObject* drone, std::function<void()> confirm, std::function<void()> end,
                                    std::string sum, bool free) {
    OfferedDrone* offered = drone->GetComponent<OfferedDrone>();
    engine::GameObject* parent = OpenPropStage(CONTAINER_TURN);
    parent->SetName("DroneParent");
    engine::Transform& t = drone->GetTransform();
    const Placement saved = PlacementOf(t);
    // A drone still flying would write its own position each frame against the lift.
    if (offered) offered->StopForOffer();
    // The returned objects are kept so that their layer can be set back at the end.
    const std::vector<engine::GameObject*> isolated = Isolate(*drone);
    LightsPlace lights;
    if (offered && (lights.lights = offered->Lights()) && container) {
        engine::Transform* above = lights.lights->GetTransform().Parent();
        lights.parent = above ? &above->GetGameObject() : nullptr;
        // Read before SetParent, which changes the index.
        lights.siblingIndex = lights.lights->SiblingIndex();
        lights.lights->SetParent(&container->GetGameObject(), true);
    }
    // The display places the lights by the camera the drone is seen through: the overlay's now.
    UIController* display = Controller::ui;
    if (display) display->SetDroneCamera(camera);
    co_await engine::NextFrame();

    if (camera) engine::Tween::To(&camera->fieldOfView, FIELD_OF_VIEW, LIFT_TIME).SetTarget(&camera->GetGameObject());
    engine::Tween::Scale(t, DRONE_SCALE, LIFT_TIME);
    co_await Lift(*drone, *parent, {0.5f, 0.5f}, 12.0f);

    if (topText) {
        topText->GetGameObject().SetActive(true);
        topText->SetText(lang()["drone_title"]);
        topText->alpha = 0;
        UiShortcuts::DOFade(*topText, 0.8f, 0.4f);
    }
    engine::Tween turning = Backdrop();
    Ribbon(lang()["drone_subtitle"] + "\n<sprite=0> " + sum);
    if (free) {
        co_await ui->ShowFreeButtons({0, -100}, lang()["yeah"]);
    } else {
        co_await ui->ShowButtons({0, -100}, AdPlacement::DRONE, lang()["yeah"]);
    }
    // Copied, since the answer is still needed for analytics many frames later.
    const bool isConfirmed = ui->IsConfirmed;

    RibbonOut();
    if (topText) {
        engine::GameObject* title = &topText->GetGameObject();
        UiShortcuts::DOFade(*topText, 0.0f, 0.2f).OnComplete([title] { title->SetActive(false); });
    }
    if (isConfirmed) {
        if (free) Flash();
        const glm::vec2 from = ribbonText ? glm::vec2(ribbonText->GetTransform().Position()) : glm::vec2(0.0f);
        if (display) {
            // confirm is handed over here, not called; the wait below is a fixed 1.2 s and does
            // not depend on it.
            display->PullCoins(from, nullptr, confirm, PullCoinType::COIN);
        } else if (confirm) {
            confirm();
        }
        co_await engine::WaitForSeconds(BURST_TIME);
    }

    BackdropOut(turning);
    if (Controller::light) Controller::light->DialogOff();
    ui->FadeOut(false);
    SyncCameras();
    // Drone answers with a fresh random point at its flight height; an object without OfferedDrone
    // goes back to where it was.
    const glm::vec3 away = offered ? offered->ReturnPoint() : saved.position;
    co_await TransformTo(t, away, saved.scale, RETURN_TIME);

    // Detached before the stage object is destroyed below.
    drone->SetParent(nullptr, true);
    if (lights.lights) {
        lights.lights->SetParent(lights.parent, false);
        // The index counts among the children of the current parent, so it is set after the
        // parent.
        lights.lights->SetSiblingIndex(lights.siblingIndex);
    }
    if (display) display->SetDroneCamera(nullptr);
    // A negative DroneLayer counts as unset, and the layer is looked up by name.
    const int droneLayer = MeshController::DroneLayer >= 0 ? MeshController::DroneLayer
                                                           : engine::LayerTable::Main().NameToLayer("Drone");
    SetLayer(isolated, droneLayer);
    if (container) container->GetGameObject().SetActive(false);
    GetScene().Destroy(parent);
    RestoreOverlayCamera();
    if (end) end();
    LevelsController* levels = Controller::levels;
    // With no level controller the speed boost is reported as off.
    Analytics::DroneShown(isConfirmed, free, levels && levels->speedFeature.isEnabled);
    ui->Release();
}

}  // namespace game
