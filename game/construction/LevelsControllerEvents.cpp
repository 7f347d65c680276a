#include "game/construction/LevelsControllerEvents.h"

#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace game {

std::optional<NextFloorLook> LevelsControllerEvents::GetNextFloor() {
    if (!Controller::levels) return std::nullopt;
    std::optional<NextLevelSettings> next = Controller::levels->GetNextFloor();
    if (!next) return std::nullopt;
    return NextFloorLook{next->layout, next->paletteSettings.paletteName};
}

int LevelsControllerEvents::LevelsCount() const {
    return Controller::levels ? Controller::levels->levelsCount : 0;
}

void LevelsControllerEvents::LastBlockOfTheFloor() {
    if (Controller::levels) Controller::levels->LastBlockOfTheFloor();
}

void LevelsControllerEvents::SetBlocksCount(int count) {
    if (Controller::levels) Controller::levels->SetBlocksCount(count);
}

}  // namespace game
