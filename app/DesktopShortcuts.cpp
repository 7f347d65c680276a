#include "app/DesktopShortcuts.h"

#include "app/StandInOfflineOffer.h"
#include "app/StandInTapChallenge.h"
#include "engine/core/Input.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace app {

void DesktopShortcuts::Update() {
    game::LevelsController* levels = game::Controller::levels;
    if (!levels) return;
    constexpr engine::KeyCode NUMBER_KEYS[] = {
        engine::KeyCode::ALPHA1, engine::KeyCode::ALPHA2, engine::KeyCode::ALPHA3, engine::KeyCode::ALPHA4,
        engine::KeyCode::ALPHA5, engine::KeyCode::ALPHA6, engine::KeyCode::ALPHA7, engine::KeyCode::ALPHA8,
    };
    for (int i = 0; i < game::LevelsController::TYPES_COUNT; ++i) {
        if (engine::Input::GetKeyDown(NUMBER_KEYS[i])) {
            levels->ClickAddToQueue(&levels->Type(i), nullptr, game::AddToQueueSource::FAST);
        }
    }
    PressTapChallengePopup();
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
        game::TypeFloor* type = levels->current && levels->current->index >= 0 ? levels->current : &levels->Type(0);
        levels->ClickUpgrade(type, game::UpgradeSource::FAST);
    }
}

void DesktopShortcuts::PressTapChallengePopup() {
    bool video = engine::Input::GetKeyDown(engine::KeyCode::V);
    bool collect = engine::Input::GetKeyDown(engine::KeyCode::C);
    bool gems = engine::Input::GetKeyDown(engine::KeyCode::G);
    if (!video && !collect && !gems) return;
    // The offline-earnings offer comes first: it opens on return, before any challenge.
    StandInOfflineOffer* offer = StandInOfflineOffer::OfGame();
    if (offer && offer->IsShown()) {
        using Action = game::OfflineProgress::ClickAction;
        offer->Press(gems ? Action::GEMS : video ? Action::AD : Action::NOTHING);
        return;
    }
    if (!video && !collect) return;
    StandInTapChallenge* shown = StandInTapChallenge::OfGame();
    if (!shown) return;
    if (video) {
        shown->PressTop();
    } else {
        shown->PressBottom();
    }
}

}  // namespace app
