/*
 * Ties the boost cycle's hooks to the speed button and to the systems that show the speed. A click
 * opens the offer, whose callback enables the boost; Started and Stopped then both go through
 * SwitchEffects, so what is switched on is also switched off.
 */
#include "game/bonuses/SpeedFeature.h"

#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"
#include "game/scene/AmbientMusic.h"
#include "game/scene/LightController.h"
#include "game/services/Analytics.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {

void SpeedFeature::OnClick() {
    if (Controller::tutorial) Controller::tutorial->ShowSpeed([this] { Enable(); });
    Analytics::PressSpeedButton();
}

void SpeedFeature::ShowButton() {
    if (Controller::ui) Controller::ui->ShowSpeedButton();
}

void SpeedFeature::Started() {
    if (Controller::ui) Controller::ui->DisableSpeedButtonAndSetTimer(ENABLED_TIME);
    SwitchEffects(true);
}

// The button hides itself when its own countdown ends.
void SpeedFeature::Stopped() {
    SwitchEffects(false);
}

// Each system is told only if it is set. The mesh controller gets the same call both ways, without
// the flag, unlike the music, display and light.
void SpeedFeature::SwitchEffects(bool on) {
    if (Controller::mesh) Controller::mesh->UpdateSpeed();
    if (Controller::ambient) on ? Controller::ambient->SpeedOn() : Controller::ambient->SpeedOff();
    if (Controller::ui) on ? Controller::ui->SpeedOn() : Controller::ui->SpeedOff();
    if (Controller::light) on ? Controller::light->SpeedOn() : Controller::light->SpeedOff();
}

void SpeedFeature::PauseButton(bool paused) {
    if (!Controller::ui) return;
    paused ? Controller::ui->PauseSpeedButton() : Controller::ui->ResumeSpeedButton();
}

}  // namespace game
