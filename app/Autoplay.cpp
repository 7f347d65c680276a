#include "app/Autoplay.h"

#include "app/StandInTapChallenge.h"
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
    CollectEndPopup(delta);
    game::LevelsController* levels = game::Controller::levels;
    if (levels && levels->mode == game::GameMode::TAP) {
        Tapping(delta);
        return;
    }
    if (tapDown) {
        tapDown = false;
        Press(false);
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
    holding = !holding;
    Press(holding);
}

// Every tap is a touch that begins anew: a held finger lets go first, then the finger goes down
// and up in turns of about half a tap period each.
void Autoplay::Tapping(float delta) {
    if (holding) {
        holding = false;
        Press(false);
    }
    nextTapSwitch -= delta;
    if (nextTapSwitch > 0) return;
    tapDown = !tapDown;
    Press(tapDown);
    nextTapSwitch = random.Range(0.5f, 1.5f) * TAP_PERIOD * 0.5f;
}

void Autoplay::CollectEndPopup(float delta) {
    StandInTapChallenge* shown = StandInTapChallenge::OfGame();
    if (!shown || !shown->IsEndPopupShown()) {
        collectIn = COLLECT_DELAY;
        return;
    }
    collectIn -= delta;
    if (collectIn <= 0) shown->PressBottom();
}

void Autoplay::Press(bool down) {
    int width = 540, height = 960;
    if (engine::Platform* platform = engine::Platform::Current()) platform->ScreenSize(width, height);
    glm::vec2 middle(width * 0.5f, height * 0.5f);
    if (down) {
        engine::Input::PointerDown(0, middle);
    } else {
        engine::Input::PointerUp(0, middle);
    }
}

}  // namespace app
