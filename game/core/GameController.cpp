#include "game/core/GameController.h"

#include "game/foundation/Controller.h"
#include "game/ui/UIController.h"

namespace game {

void GameController::AddHard(int gems) {
    hard += gems;
    if (Controller::ui) Controller::ui->UpdateHard(hard);
}

}  // namespace game
