// The side buttons of the four-times speed and the hold manager and the double speed's label, as
// the timed boosts drive them; the double income's button and popup; the drone's lights and reward.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/SoundController.h"
#include "game/ui/DoubleMoneyButton.h"
#include "game/ui/DoubleMoneyPopup.h"
#include "game/ui/DoubleSpeedTimer.h"
#include "game/ui/DroneTextPoint.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MenuParts.h"
#include "game/ui/HoldManagerButton.h"
#include "game/ui/SpeedButton.h"

namespace game {

// Passes the boosts' calls on to the speed button, the hold manager and the double speed's label,
// runs the double income popup through the modal queue, and places the drone's lights and reward
// text. BindDoubleMoney has to come first: the popup calls use the popup it builds, and the slide
// of the screen's controls uses the rect and resting height it records. A popup's turn starts in
// ShowDoubleMoneyPopup and ends in the callback handed to its Show. SetDroneCamera leaves the
// camera and offset that DroneLights reads on its next call.
void HeadsUpDisplay::BindDoubleMoney(engine::GameObject& hud, engine::GameObject& popupsRoot) {
    doubleMoneyRect = &MenuPart<engine::RectTransform>(hud, "SafeArea/DoubleMoney");
    // The resting height is read before any slide moves the button; ShowScreenUI brings it back to
    // this value.
    doubleMoneyShownY = doubleMoneyRect->AnchoredPosition().y;
    engine::GameObject& offer = doubleMoneyRect->GetGameObject();
    bool active = offer.ActiveSelf();
    // The object is inactive while the component is added and its fields are filled, so the
    // component is not live with an unset button or timer. The state found before is put back
    // afterwards.
    offer.SetActive(false);
    doubleMoneyButton = offer.AddComponent<DoubleMoneyButton>();
    doubleMoneyButton->button = &MenuPart<engine::Button>(offer, "");
    doubleMoneyButton->timer = &MenuPart<engine::Text>(offer, "Timer");
    offer.SetActive(active);
    engine::GameObject* panel = InterfacePanels::Build(GetScene(), "double_money_popup", &popupsRoot);
    doubleMoneyPopup = &DoubleMoneyPopup::Bind(*panel, [this] { HideDoubleMoneyPopup(); });
}

// The open-menu sound plays at the tap, whether the popup opens now or waits its turn.
void HeadsUpDisplay::ShowDoubleMoneyPopup() {
    if (Controller::sound) Controller::sound->PlayOpenMenu();
    // The flag covers the wait in the queue as well as the time on screen, so repeated taps play
    // the sound but queue only one popup.
    if (doubleMoneyAsked) return;
    doubleMoneyAsked = true;
    DoubleMoneyPopup* popup = doubleMoneyPopup;
    popups.Request([this, popup](PopupQueue::Closed closed) {
        popup->Show([this, closed = std::move(closed)] {
            // The flag is cleared before the queue is told, so a request made while closed() runs
            // is not dropped.
            doubleMoneyAsked = false;
            closed();
        });
    });
}

void HeadsUpDisplay::HideDoubleMoneyPopup() {
    // A call with no popup on screen stops here, so the close sound is not played for nothing.
    if (!doubleMoneyPopup->IsShown()) return;
    doubleMoneyPopup->Hide();
    if (Controller::sound) Controller::sound->PlayCloseMenu();
}

void HeadsUpDisplay::ShowSpeedButton() {
    speedButton->Show();
}

void HeadsUpDisplay::DisableSpeedButtonAndSetTimer(float seconds) {
    speedButton->DisableAndSetTimer(seconds);
}

void HeadsUpDisplay::PauseSpeedButton() {
    speedButton->PauseTimer();
}

void HeadsUpDisplay::ResumeSpeedButton() {
    speedButton->ResumeTimer();
}

void HeadsUpDisplay::ShowHoldManagerButton() {
    holdManager->Show();
}

void HeadsUpDisplay::ActivateHoldManager(float seconds) {
    holdManager->DisableAndSetTimer(seconds);
}

void HeadsUpDisplay::PauseHoldManagerButton() {
    holdManager->PauseTimer();
}

void HeadsUpDisplay::ResumeHoldManagerButton() {
    holdManager->ResumeTimer();
}

// The label follows the double speed while it is shown; a restored double speed shows it at load.
void HeadsUpDisplay::ShowDoubleSpeedTimer() {
    doubleSpeedTimer->GetGameObject().SetActive(true);
}

void HeadsUpDisplay::HideDoubleSpeedTimer() {
    doubleSpeedTimer->GetGameObject().SetActive(false);
}

void HeadsUpDisplay::SetDroneCamera(engine::Camera* camera) {
    droneCamera = camera;
    // A null camera counts as the main one, in step with the fallback in DroneLights.
    const bool main = !camera || camera == CameraForwardSmooth::main;
    droneLightsDelta = main ? MAIN_CAMERA_DRONE_LIGHTS_DELTA : OTHER_CAMERA_DRONE_LIGHTS_DELTA;
}

// A light whose propeller is behind the camera is not drawn.
void HeadsUpDisplay::DroneLights(const std::vector<engine::GameObject*>& propellers) {
    droneLightsContainer->SetActive(!propellers.empty());
    // The drone's own camera comes first, then the smooth forward camera, then the engine's main
    // one. With none of them the lights stay where they were.
    engine::Camera* camera = droneCamera ? droneCamera : CameraForwardSmooth::main ? CameraForwardSmooth::main
                                                                                   : engine::Camera::Main();
    if (!camera) return;
    // Lights and propellers pair up by index and the shorter list ends the loop: six propellers
    // with four lights place four.
    for (size_t i = 0; i < propellers.size() && i < droneLights.size(); ++i) {
        glm::vec3 point = camera->WorldToScreenPoint(propellers[i]->GetTransform().Position() - glm::vec3(0, droneLightsDelta, 0));
        auto* rect = droneLights[i]->GetComponent<engine::RectTransform>();
        // The depth is dropped from the position and serves only for the sign test on the next
        // line.
        rect->SetPosition(glm::vec3(glm::vec2(point), 0.0f));
        rect->GetGameObject().GetComponent<engine::UiImage>()->SetEnabled(point.z > 0);
    }
}

void HeadsUpDisplay::ShowFreeDroneCoins(glm::vec2 position, double reward) {
    droneCoins->GetComponent<engine::RectTransform>()->SetPosition(glm::vec3(position, 0.0f));
    droneCoins->Setup(reward, 0, "coin_icon");
    engine::GameObject& text = droneCoins->GetGameObject();
    // A text still active from an earlier reward is switched off first, so that the next line is a
    // real activation each time.
    if (text.ActiveSelf()) text.SetActive(false);
    text.SetActive(true);
}

}  // namespace game
