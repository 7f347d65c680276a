// The side buttons of the four-times speed and the hold manager and the double speed's label, as
// the timed boosts drive them; the double income's button and popup.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Controller.h"
#include "game/scene/SoundController.h"
#include "game/ui/DoubleMoneyButton.h"
#include "game/ui/DoubleMoneyPopup.h"
#include "game/ui/DoubleSpeedTimer.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MenuParts.h"
#include "game/ui/HoldManagerButton.h"
#include "game/ui/SpeedButton.h"

namespace game {

void HeadsUpDisplay::BindDoubleMoney(engine::GameObject& hud, engine::GameObject& popupsRoot) {
    doubleMoneyRect = &MenuPart<engine::RectTransform>(hud, "SafeArea/DoubleMoney");
    doubleMoneyShownX = doubleMoneyRect->AnchoredPosition().x;
    engine::GameObject& offer = doubleMoneyRect->GetGameObject();
    bool active = offer.ActiveSelf();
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
    if (doubleMoneyAsked) return;
    doubleMoneyAsked = true;
    DoubleMoneyPopup* popup = doubleMoneyPopup;
    popups.Request([this, popup](PopupQueue::Closed closed) {
        popup->Show([this, closed = std::move(closed)] {
            doubleMoneyAsked = false;
            closed();
        });
    });
}

void HeadsUpDisplay::HideDoubleMoneyPopup() {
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

}  // namespace game
