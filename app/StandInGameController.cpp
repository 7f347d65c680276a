/*
 * The destructor clears the global pointer only while it is this object's, so a replacement stays
 * registered.
 */
#include "app/StandInGameController.h"

#include "game/foundation/Controller.h"

namespace app {

StandInGameController::StandInGameController() { game::Controller::game = this; }

StandInGameController::~StandInGameController() {
    if (game::Controller::game == this) game::Controller::game = nullptr;
}

}  // namespace app
