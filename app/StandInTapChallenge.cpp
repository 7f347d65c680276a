/*
 * Shows the tap challenge and its end popup as one text label, redrawn on each Update from stored
 * state. The calls that open, time or hide things just set fields; Update then runs the clocks for
 * the countdown, the hint and the popup, and picks the text to draw. A countdown that runs out
 * reports to the level controller, while the popup's answers go back through the two callbacks
 * handed to ShowEndPopup. The label exists from Start on.
 */
#include "app/StandInTapChallenge.h"

#include <algorithm>
#include <cstdio>

#include "app/HudText.h"
#include "app/StandInHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/LevelsController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"

namespace app {
namespace {

// Where the popup's buttons sit on the reference screen; coins fly from there.
constexpr glm::vec2 BUTTON_POSITION{540.0f, 520.0f};

// One decimal, with negative input clamped, since a countdown overshoots zero by part of a frame:
// -0.01 reads "0.0 s".
std::string Seconds(float seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f s", std::max(seconds, 0.0f));
    return buffer;
}

}  // namespace

StandInTapChallenge* StandInTapChallenge::OfGame() {
    auto* hud = dynamic_cast<StandInHud*>(game::Controller::ui);
    return hud ? hud->GetGameObject().GetComponent<StandInTapChallenge>() : nullptr;
}

void StandInTapChallenge::Start() {
    engine::GameObject* canvas = GetScene().CreateObject("TapChallengeCanvas", &GetGameObject());
    canvas->AddComponent<engine::Canvas>();
    text = AddHudText(*canvas, "TapChallengeText",
                      {{0.5f, 0.62f}, {0, 0}, 72, engine::TextAlign::CENTER, engine::TextVerticalAlign::MIDDLE, {1045, 600}});
}

// Resets the whole clock, so a second call restarts a running countdown. It leaves the
// announcement as it is; Count drops that when the delay runs out.
void StandInTapChallenge::ShowProgress(float time, float delay) {
    counting = true;
    countdown = time;
    remaining = time;
    delayLeft = delay;
    endPause = END_PAUSE_SECONDS;
    ellapsedTime = 0;
    progress = 0;
}

// Stops the clock without reporting to the level controller. The seconds counted so far stay
// readable until the next ShowProgress.
void StandInTapChallenge::HideProgress() {
    counting = false;
    announcing = false;
}

void StandInTapChallenge::ShowHint(float delay) {
    hintArmed = true;
    hintIn = delay;
}

void StandInTapChallenge::ShowEndPopup(bool win, double reward, std::shared_ptr<const game::CharacterInfo> character,
                                       int level, std::function<void(glm::vec2)> top,
                                       std::function<void(glm::vec2)> bottom) {
    // The initializer leaves out shownFor, so each popup starts its auto-collect time at 0. A
    // popup already open is replaced and freed.
    popup = std::make_unique<Popup>(Popup{win, reward, std::move(character), level, std::move(top), std::move(bottom)});
    engine::Log::Info("hud: tap challenge {}, reward {}", win ? "won" : "lost", game::Extensions::ToKMB(reward));
}

void StandInTapChallenge::PressTop() {
    // The callback may hide the popup, which frees it: call a copy.
    if (popup && popup->top) std::function<void(glm::vec2)>(popup->top)(BUTTON_POSITION);
}

void StandInTapChallenge::PressBottom() {
    if (popup && popup->bottom) std::function<void(glm::vec2)>(popup->bottom)(BUTTON_POSITION);
}

void StandInTapChallenge::Update() {
    float delta = engine::Time::DeltaTime();
    if (counting) Count(delta);
    if (hintArmed && hintIn > 0) hintIn -= delta;
    if (popup) {
        popup->shownFor += delta;
        // The press may free the popup, so nothing below may rely on the test made above; the
        // label's branch tests it again.
        if (popup->shownFor >= AUTO_COLLECT_SECONDS) PressBottom();
    }
    if (!text) return;
    if (popup) {
        text->SetText(PopupText());
    } else {
        text->SetText(active ? ChallengeText() : std::string());
    }
}

// The countdown: nothing during the delay, then the seconds run down; at zero it pauses briefly
// and ends the challenge as lost with the seconds it counted.
void StandInTapChallenge::Count(float delta) {
    if (delayLeft > 0) {
        delayLeft -= delta;
        if (delayLeft <= 0) announcing = false;
        return;
    }
    if (remaining > 0) {
        // The last step may pass zero, so the counted seconds can exceed the set time by less than
        // a frame.
        remaining -= delta;
        ellapsedTime += delta;
        return;
    }
    endPause -= delta;
    if (endPause > 0) return;
    // Cleared before the call, so a countdown started from within StopChallenge would not be
    // switched off here.
    counting = false;
    if (game::Controller::levels) game::Controller::levels->StopChallenge(true, ellapsedTime);
}

std::string StandInTapChallenge::ChallengeText() const {
    const game::LevelsController* levels = game::Controller::levels;
    int taps = levels ? levels->challengeTaps : 0;
    int needs = levels ? levels->challengeTapsNeeds : 0;
    if (announcing) {
        return "<color=#FFD83A>" + HudWords("challenge") + "</color>\n<size=48>Tap " + std::to_string(needs) +
               " times in " + Seconds(countdown) + "</size>";
    }
    std::string line = "Tap! " + std::to_string(taps) + " / " + std::to_string(needs) + "  " +
                       Seconds(counting ? remaining : 0.0f);
    if (hintArmed && hintIn <= 0) line += "\n<size=48>" + HudWords("tap_faster") + "</size>";
    return line;
}

std::string StandInTapChallenge::PopupText() const {
    std::string reward = game::Extensions::ToKMB(popup->reward);
    // Each branch joins its whole string before the choice is made, as + binds tighter than ?:.
    // This local text hides the label member of the same name.
    std::string text = popup->win ? "<color=#7CFF7C>" + HudWords("challenge_completed") + "</color>\n" + HudWords("your_reward") +
                                        " " + reward
                                  : "<color=#FF8A5B>" + HudWords("challenge_failed") + "</color>\n" +
                                        HudWords("missed_reward") + " " + reward;
    if (popup->win && popup->character) {
        const auto& who = popup->character;
        text += "\n" + (who->displayedName.empty() ? who->name : who->displayedName) + " (" +
                (popup->level ? HudWords("upgrade_title") : HudWords("bonus_title")) + ")";
    }
    if (particles) text = "* " + text + " *";
    std::string top = popup->win ? HudWords(popup->level ? "claim_x3_and_upgrade" : "claim_x3_and_bonus") : HudWords("claim");
    std::string bottom = popup->win ? HudWords("claim") : HudWords("no_thanks");
    // Rounds the time left up for display: after 0.5 s, 5.5 becomes 5 + 1 = 6, and after 5.5 s,
    // 0.5 becomes 0 + 1 = 1.
    int left = static_cast<int>(AUTO_COLLECT_SECONDS - popup->shownFor) + 1;
    return text + "\n<size=44>V: " + top + "   C: " + bottom + " (" + std::to_string(left) + ")</size>";
}

}  // namespace app
