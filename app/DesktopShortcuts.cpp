/*
 * Reads the keyboard once per update and turns key presses into the calls and button clicks the
 * game already offers for touch. Building keys go to the level controller, popup keys go to the
 * popup that is showing, and F3 switches a panel of the heads-up display. Nothing is remembered
 * between updates.
 */
#include "app/DesktopShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/MilestoneLandmarkPopup.h"
#include "game/ui/TapChallengePopup.h"
#include "game/ui/OfflineProgress.h"
#include "game/ui/Sliders.h"

namespace app {

void DesktopShortcuts::Update() {
    game::LevelsController* levels = game::Controller::levels;
    // Without a level controller every shortcut is off, including those for popups and the tuning
    // panel.
    if (!levels) return;
    // The loop below indexes this list by floor type, so TYPES_COUNT must not exceed the eight
    // keys. Key 1 is type 0 and key 8 is type 7.
    constexpr engine::KeyCode NUMBER_KEYS[] = {
        engine::KeyCode::ALPHA1, engine::KeyCode::ALPHA2, engine::KeyCode::ALPHA3, engine::KeyCode::ALPHA4,
        engine::KeyCode::ALPHA5, engine::KeyCode::ALPHA6, engine::KeyCode::ALPHA7, engine::KeyCode::ALPHA8,
    };
    for (int i = 0; i < game::LevelsController::TYPES_COUNT; ++i) {
        if (engine::Input::GetKeyDown(NUMBER_KEYS[i])) {
            levels->ClickAddToQueue(&levels->Type(i), nullptr, game::AddToQueueSource::FAST);
        }
    }
    PressPopup();
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
        // With no current floor, or one whose index is negative, the upgrade goes to type 0.
        game::TypeFloor* type = levels->current && levels->current->index >= 0 ? levels->current : &levels->Type(0);
        levels->ClickUpgrade(type, game::UpgradeSource::FAST);
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::S)) levels->ViewClicked();
    if (engine::Input::GetKeyDown(engine::KeyCode::F3)) ToggleDebugSliders();
    if (engine::Input::GetKeyDown(engine::KeyCode::DOWN)) levels->GoDown();
    if (engine::Input::GetKeyDown(engine::KeyCode::UP)) levels->GoUp();
}

namespace {

// Presses a button as a tap would: only while it is on the screen and acts.
bool Press(engine::Button* button) {
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

}  // namespace

void DesktopShortcuts::ToggleDebugSliders() {
    // The cast gives null both when there is no UI and when the UI is of another kind, so one test
    // covers the two.
    auto* display = dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui);
    if (!display) return;
    engine::GameObject& panel = display->DebugSliders().GetGameObject();
    panel.SetActive(!panel.ActiveSelf());
}

void DesktopShortcuts::PressPopup() {
    bool video = engine::Input::GetKeyDown(engine::KeyCode::V);
    bool collect = engine::Input::GetKeyDown(engine::KeyCode::C);
    bool gems = engine::Input::GetKeyDown(engine::KeyCode::G);
    if (!video && !collect && !gems) return;
    auto* display = dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui);
    if (!display) return;
    // The popups are tried in a fixed order, and the first one showing takes the key even if its
    // button cannot act, so a press never reaches a popup further down. When several keys go down
    // together here, V wins over G and G over C.
    if (game::OfflineProgress& offer = display->Offline(); offer.IsShown()) {
        Press(video ? offer.collectMult : gems ? offer.collectGems : offer.collect);
        return;
    }
    if (game::MilestoneLandmarkPopup& reached = display->MilestonePopup(); reached.IsShown()) {
        if (collect) Press(reached.button);
        return;
    }
    if (game::TapChallengePopup& end = display->TapChallenge(); end.IsShown()) {
        if (video) Press(end.topButton);
        if (collect) Press(end.bottomButton);
        return;
    }
    if (!display->Popup().IsShown()) return;
    game::InfoPopup& popup = display->Popup();
    // Buttons are counted from 0 and C takes the last one shown: with three buttons V, G and C
    // press 0, 1 and 2, and with a single button V and C press the same one.
    popup.PressButton(video ? 0 : gems ? 1 : popup.ShownButtons() - 1);
}

}  // namespace app
