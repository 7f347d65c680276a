/*
 * Connects the boost cycle's hooks to the hold-manager button and its offer scene. A click only
 * opens the offer; Enable runs from the callback given to it. A controller that is not set is
 * skipped.
 */
#include "game/bonuses/HoldManagerFeature.h"

#include "game/foundation/Controller.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {

void HoldManagerFeature::OnClick() {
    if (Controller::tutorial) Controller::tutorial->ShowHoldManager([this] { Enable(); });
}

void HoldManagerFeature::ShowButton() {
    if (Controller::ui) Controller::ui->ShowHoldManagerButton();
}

void HoldManagerFeature::Started() {
    if (Controller::ui) Controller::ui->ActivateHoldManager(ENABLED_TIME);
}

void HoldManagerFeature::PauseButton(bool paused) {
    if (!Controller::ui) return;
    paused ? Controller::ui->PauseHoldManagerButton() : Controller::ui->ResumeHoldManagerButton();
}

}  // namespace game
