/*
 * Holds the drone back by a delayed call, and checks the game mode only when that delay expires.
 */
#include "game/bonuses/DroneFeature.h"

#include "game/bonuses/Drone.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace game {

void DroneFeature::StartFirstTime(Drone* drone) {
    // The pointer is captured bare, so the drone must outlive the delay.
    RunAfterDelay(FIRST_TIME_APPEAR, [this, drone] { Show(drone); });
}

void DroneFeature::StartNextTime(Drone* drone) {
    RunAfterDelay(TIME_APPEAR, [this, drone] { Show(drone); });
}

void DroneFeature::Show(Drone* drone) {
    if (Controller::levels && Controller::levels->mode == GameMode::TAP) {
        StartNextTime(drone);
        return;
    }
    if (drone) drone->Show();
}

}  // namespace game
