// The side buttons of the four-times speed and the hold manager and the double speed's label, as
// the timed boosts drive them.
#include "engine/core/GameObject.h"
#include "game/ui/DoubleSpeedTimer.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/HoldManagerButton.h"
#include "game/ui/SpeedButton.h"

namespace game {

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
