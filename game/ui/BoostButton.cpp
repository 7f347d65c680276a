/*
 * Moves a timed side button between its resting place and a hidden one to the right, and runs its
 * countdown. Activation slides it in through OnEnable; Show and DisableAndSetTimer choose the
 * look, which subclasses supply, and Hide slides it out and then deactivates it. The countdown is
 * a routine held in timerCoroutine, which ends by calling Hide itself.
 */
#include "game/ui/BoostButton.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonuses/SecondsCountdown.h"
#include "game/foundation/Extensions.h"

namespace game {

// Negative time shows as 00:00 and hours are dropped: 3725 s is 62 whole minutes, 62 % 60 = 2, so
// the text is 02:05.
std::string BoostButton::Clock(float seconds) {
    int64_t whole = SecondsCountdown::WholeSeconds(seconds);
    if (whole < 0) whole = 0;
    char text[24];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60 % 60),
                  static_cast<long long>(whole % 60));
    return text;
}

void BoostButton::Awake() {
    rect = GetComponent<engine::RectTransform>();
    // The resting x comes from the scene's layout, so it has to be read before OnEnable moves the
    // button away.
    if (rect) showX = rect->AnchoredPosition().x;
    hidedX = showX + HIDDEN_OFFSET;
}

void BoostButton::OnEnable() {
    if (!rect) return;
    rect->SetAnchoredPosition({hidedX, rect->AnchoredPosition().y});
    SlideTo(showX, engine::Ease::OUT_BACK, {});
}

void BoostButton::Init(std::function<void()> click) {
    if (button && click) button->onClick.AddListener(std::move(click));
}

void BoostButton::Show() {
    GetGameObject().SetActive(true);
    if (timer) timer->GetGameObject().SetActive(false);
    if (button) button->interactable = true;
    OfferedLook();
}

void BoostButton::DisableAndSetTimer(float seconds) {
    if (!GetGameObject().ActiveInHierarchy()) GetGameObject().SetActive(true);
    if (timer) timer->GetGameObject().SetActive(true);
    if (button) button->interactable = false;
    RunningLook();
    StopRoutine(timerCoroutine);
    timerCoroutine = StartRoutine(Countdown(seconds));
}

void BoostButton::Hide() {
    if (button) button->interactable = false;
    engine::GameObject* self = &GetGameObject();
    SlideTo(hidedX, engine::Ease::IN_BACK, [self] { self->SetActive(false); });
}

void BoostButton::SlideTo(float x, engine::Ease ease, std::function<void()> done) {
    if (!rect) return;
    // Both directions share one tween; a slide left running would keep writing x against the new
    // one.
    Extensions::Stop(&slide);
    engine::RectTransform* r = rect;
    slide = engine::Tween::To<float>([r] { return r->AnchoredPosition().x; },
                                     [r](const float& v) {
                                         r->SetAnchoredPosition({v, r->AnchoredPosition().y});
                                     },
                                     x, SLIDE_TIME)
                .SetEase(ease)
                .SetTarget(&GetGameObject());
    if (done) slide.OnComplete(std::move(done));
}

engine::Routine BoostButton::Countdown(float seconds) {
    // The first pass skips the pause test, so a countdown started while paused still writes its
    // full time before it stands still.
    for (bool first = true;; first = false) {
        while (!first && isPaused) co_await engine::NextFrame();
        if (seconds <= 0) break;
        if (timer) timer->SetText(Clock(seconds));
        seconds -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (timer) timer->SetText("00:00");
    co_await engine::WaitForSeconds(END_PAUSE);
    // Cleared before Hide, so IsCounting turns false once the final pause is over, not when the
    // clock reaches 00:00.
    timerCoroutine = {};
    Hide();
}

}  // namespace game
