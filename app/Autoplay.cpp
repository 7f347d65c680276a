#include "app/Autoplay.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace app {

void Autoplay::Update() {
    float delta = engine::Time::DeltaTime();
    nextDecision -= delta;
    if (nextDecision <= 0) {
        nextDecision = DECISION_PERIOD;
        Decide();
    }
    holdSwitch -= delta;
    if (alwaysHold && holding) return;
    if (holdSwitch <= 0 || (alwaysHold && !holding)) {
        holdSwitch = HOLD_PERIOD;
        SwitchHold();
    }
}

void Autoplay::Decide() {
    game::LevelsController* levels = game::Controller::levels;
    if (!levels) return;
    if (game::TypeFloor* next = levels->nextForUnlock; next && levels->points >= next->price) {
        levels->ClickUpgrade(next, game::UpgradeSource::FAST);
    } else if (levels->min && levels->min->isOpen && levels->min->canUpgrade) {
        levels->ClickUpgrade(levels->min, game::UpgradeSource::FAST);
    }
    if (levels->levels.Count() >= levels->levels.count) return;
    for (int i = game::LevelsController::TYPES_COUNT - 1; i >= 0; --i) {
        game::TypeFloor& type = levels->Type(i);
        type.UpdateCanBuild();
        if (type.isOpen && type.canBuild) {
            levels->ClickAddToQueue(&type, nullptr, game::AddToQueueSource::FAST);
            return;
        }
    }
}

void Autoplay::SwitchHold() {
    int width = 540, height = 960;
    if (engine::Platform* platform = engine::Platform::Current()) platform->ScreenSize(width, height);
    glm::vec2 middle(width * 0.5f, height * 0.5f);
    holding = !holding;
    if (holding) {
        engine::Input::PointerDown(0, middle);
    } else {
        engine::Input::PointerUp(0, middle);
    }
}

}  // namespace app
