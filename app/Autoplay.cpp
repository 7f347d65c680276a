/*
 * Plays the game through one simulated finger, pointer 0. Each Update does the first thing that
 * applies: lift a button tap begun in the frame before, attend to a playing video, answer a popup,
 * make a periodic spending decision, then tap or hold the middle of the screen. A button tap spans
 * two frames, with tapUpAt carrying its point across, while holding and tapDown record that the
 * finger rests on the middle and must be lifted there.
 */
#include "app/Autoplay.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/services/Ad.h"
#include "game/services/AdVideo.h"
#include "game/ui/AndroidRateUsPopup.h"
#include "game/ui/ConsentPopup.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/FastUpgrade.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/TapChallengePopup.h"

namespace app {
namespace {

glm::vec2 CentreOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->ScreenRect().Center() : glm::vec2(object.GetTransform().Position());
}

// The shown fast-build button of a type, or null.
engine::GameObject* ButtonFor(game::HeadsUpDisplay& display, const game::TypeFloor* type) {
    for (int i = 0; i < game::HeadsUpDisplay::FAST_COUNT; ++i) {
        game::FastNewFloor* button = display.GetFastFloorByIndex(i);
        // Matches by pointer, so a copy of a TypeFloor finds nothing. An inactive button counts as
        // absent, and Decide then calls the controller directly.
        if (button && button->Type() == type && button->GetGameObject().ActiveInHierarchy()) return &button->GetGameObject();
    }
    return nullptr;
}

}  // namespace

void Autoplay::Update() {
    float delta = engine::Time::DeltaTime();
    // The lift takes a frame of its own: returning here keeps a new press out of it.
    if (tapUpAt) {
        engine::Input::PointerUp(0, *tapUpAt);
        tapUpAt.reset();
        return;
    }
    if (WatchVideo()) return;
    game::LevelsController* levels = game::Controller::levels;
    auto* display = dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui);
    if (!levels) return;
    if (display && CollectPopup(*display, delta)) return;
    nextDecision -= delta;
    if (nextDecision <= 0) {
        nextDecision = DECISION_PERIOD;
        Decide(*levels, display);
        // The decision has just put pointer 0 down on a button; going on could send another press
        // at the middle in the same frame.
        if (tapUpAt) return;
    }
    if (levels->mode == game::GameMode::TAP) {
        Tapping(delta);
        return;
    }
    if (tapDown) {
        tapDown = false;
        Press(false);
    }
    holdSwitch -= delta;
    if (alwaysHold && holding) return;
    // A button tap clears holding, so alwaysHold presses again at once without waiting for
    // holdSwitch; otherwise the state flips when the 3 seconds run out.
    if (holdSwitch <= 0 || (alwaysHold && !holding)) {
        holdSwitch = HOLD_PERIOD;
        SwitchHold();
    }
}

void Autoplay::Decide(game::LevelsController& levels, game::HeadsUpDisplay* display) {
    // Unlocking comes before upgrading, and upgrading before queueing. A tapped button ends the
    // decision, while a direct ClickUpgrade goes on to the queue check below, so one call may do
    // both.
    if (game::TypeFloor* next = levels.nextForUnlock; next && levels.points >= next->price) {
        engine::GameObject* button = display ? ButtonFor(*display, next) : nullptr;
        if (button) return TapAt(CentreOf(*button));
        levels.ClickUpgrade(next, game::UpgradeSource::FAST);
    } else if (levels.min && levels.min->isOpen && levels.min->canUpgrade) {
        if (display) return TapAt(CentreOf(display->GetFastUpgrade().Button()));
        levels.ClickUpgrade(levels.min, game::UpgradeSource::FAST);
    }
    if (levels.levels.Count() >= levels.levels.count) return;
    // Goes from the highest index down and stops at the first open, buildable type: with only
    // types 0 and 2 buildable it takes 2.
    for (int i = game::LevelsController::TYPES_COUNT - 1; i >= 0; --i) {
        game::TypeFloor& type = levels.Type(i);
        type.UpdateCanBuild();
        if (!type.isOpen || !type.canBuild) continue;
        engine::GameObject* button = display ? ButtonFor(*display, &type) : nullptr;
        if (button) return TapAt(CentreOf(*button));
        levels.ClickAddToQueue(&type, nullptr, game::AddToQueueSource::BUILD_MENU);
        return;
    }
}

// Game time stands still while a video plays: the film's own clock says when it has ended.
bool Autoplay::WatchVideo() {
    if (!game::Ad::IsPlaying()) return false;
    if (!video) video = GetScene().FindObjectOfType<game::AdVideo>(true);
    // Tapped again every second frame while the ad still counts as playing, since the frame
    // between lifts the finger.
    if (video && video->IsPlaying() && video->Remaining() <= 0) TapAt(CentreOf(video->close->GetGameObject()));
    return true;
}

// A popup waits for a moment, then its last button (collect, claim) is tapped; the consent
// question is accepted and the rating popup put off ("not now").
bool Autoplay::CollectPopup(game::HeadsUpDisplay& display, float delta) {
    std::optional<glm::vec2> answer;
    game::InfoPopup& popup = display.Popup();
    if (display.Consent().IsShown()) answer = CentreOf(display.Consent().acceptButton->GetGameObject());
    else if (display.RateUs().IsShown()) answer = CentreOf(display.RateUs().button->GetGameObject());
    else if (popup.IsShown()) answer = popup.ButtonPoint(popup.ShownButtons() - 1);
    else if (display.TapChallenge().IsShown() && display.TapChallenge().bottomButton->GetGameObject().ActiveInHierarchy())
        answer = CentreOf(display.TapChallenge().bottomButton->GetGameObject());
    // The wait starts afresh whenever nothing is shown. The popups share it, so one that replaces
    // another without a gap gets only what is left of the 1.5 seconds.
    if (!answer) {
        collectIn = COLLECT_DELAY;
        return false;
    }
    collectIn -= delta;
    if (collectIn > 0) return false;
    collectIn = COLLECT_DELAY;
    TapAt(*answer);
    return true;
}

void Autoplay::TapAt(glm::vec2 point) {
    // Either flag means pointer 0 is already down at the middle, so it comes up before going down
    // on the button.
    if (holding || tapDown) Press(false);
    holding = tapDown = false;
    engine::Input::PointerDown(0, point);
    tapUpAt = point;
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
    // Gives 0.0625 to 0.1875 seconds a turn, 0.125 on average, so a down and an up take about 0.25
    // seconds.
    nextTapSwitch = random.Range(0.5f, 1.5f) * TAP_PERIOD * 0.5f;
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
