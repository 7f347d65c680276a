/*
 * Passes the build sequence's questions and notices on to the registered level controller. No
 * state is kept here: each call looks up Controller::levels again, so a controller registered or
 * removed between calls takes effect at the next one. Without a controller, questions get an empty
 * or zero answer and notices are dropped.
 */
#include "game/construction/LevelsControllerEvents.h"

#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace game {

std::optional<NextFloorLook> LevelsControllerEvents::GetNextFloor() {
    if (!Controller::levels) return std::nullopt;
    LevelsController& levels = *Controller::levels;
    std::optional<NextLevelSettings> next = levels.GetNextFloor();
    if (!next) return std::nullopt;
    // Reached only when a floor was really taken, so an empty queue leaves preparedCode as it was.
    // The value is read after GetNextFloor and so includes whatever that call changed.
    levels.preparedCode = levels.levels.Get();
    return NextFloorLook{next->layout, next->paletteSettings.paletteName};
}

int LevelsControllerEvents::LevelsCount() const {
    // A caller cannot tell a missing controller from one that has counted no floors, as both give
    // 0.
    return Controller::levels ? Controller::levels->levelsCount : 0;
}

void LevelsControllerEvents::LastBlockOfTheFloor() {
    if (Controller::levels) Controller::levels->LastBlockOfTheFloor();
}

void LevelsControllerEvents::SetBlocksCount(int count) {
    if (Controller::levels) Controller::levels->SetBlocksCount(count);
}

void LevelsControllerEvents::PlusLevel() {
    if (Controller::levels) Controller::levels->PlusLevel();
}

void LevelsControllerEvents::PlusLevels(int count) {
    if (Controller::levels) Controller::levels->PlusLevels(count);
}

void LevelsControllerEvents::DrawnFloors(int length, int index, int floorIndex) {
    if (Controller::levels) Controller::levels->DrawnFloors(length, index, floorIndex);
}

void LevelsControllerEvents::UpdateProfit(int npcCount, int index) {
    if (Controller::levels) Controller::levels->UpdateProfit(npcCount, index);
}

void LevelsControllerEvents::FirstBlockOfTheFloor() {
    if (Controller::levels) Controller::levels->FirstBlockOfTheFloor();
}

void LevelsControllerEvents::ShowBonus(engine::GameObject& object, const std::string& name) {
    if (Controller::levels) Controller::levels->ShowBonus(object, name);
}

// The list goes through by reference, so objects the controller takes out also vanish from the
// caller's list.
void LevelsControllerEvents::ShowBonus(std::vector<engine::GameObject*>& objects, const BlockInfo& info,
                                       engine::GameObject& anchor) {
    if (Controller::levels) Controller::levels->ShowBonus(objects, info, anchor);
}

}  // namespace game
