/*
 * Runs the challenge's progress bar and its countdown. Awake measures the bar's full width, from
 * which both fills are later sized; Show then starts the routine that updates the clock and time
 * fill each frame and finally reports the end to the levels controller. Hide stops that routine,
 * so no end is reported.
 */
#include "game/ui/TapProgress.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace game {

std::string TapProgress::Clock(float seconds) {
    // Zero and negative times show 00:00. Minutes wrap at 100 to stay two digits: 75.9 gives
    // 01:15, 6000 gives 00:00.
    int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60 % 100, whole % 60);
    return text;
}

void TapProgress::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>()) fullWidth = rect->Size().x;
}

void TapProgress::OnEnable() {
    GetTransform().SetLocalScale(glm::vec3(0.5f));
    engine::Tween::Scale(GetTransform(), 1.0f, 0.2f).SetEase(engine::Ease::OUT_SINE);
}

void TapProgress::SetWidth(engine::RectTransform* rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void TapProgress::Show(float time, float delay) {
    GetGameObject().SetActive(true);
    // A second Show restarts the countdown instead of running two at once.
    StopRoutine(countdown);
    countdown = StartRoutine(Countdown(time, delay));
}

void TapProgress::SetProgress(float progress) { SetWidth(fill, (fullWidth - 50.0f) * progress); }

void TapProgress::Hide() {
    StopRoutine(countdown);
    countdown = {};
    engine::GameObject* bar = &GetGameObject();
    engine::Tween::Scale(GetTransform(), 0.5f, 0.2f).OnComplete([bar] { bar->SetActive(false); });
}

engine::Routine TapProgress::Countdown(float time, float delay) {
    ellapsedTime = 0;
    if (timer) timer->SetText(Clock(time));
    SetWidth(timerFill, 0);
    co_await engine::WaitForSeconds(delay);
    float remaining = time;
    while (remaining > 0) {
        if (timer) timer->SetText(Clock(remaining));
        // The loop condition keeps `time` above zero here, so the division is valid.
        SetWidth(timerFill, (fullWidth - 70.0f) * (1.0f - remaining / time));
        remaining -= engine::Time::DeltaTime();
        ellapsedTime += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (timer) timer->SetText("00:00");
    co_await engine::WaitForSeconds(END_PAUSE);
    // Cleared first, so a Hide made during StopChallenge has no routine to stop.
    countdown = {};
    if (Controller::levels) Controller::levels->StopChallenge(true, ellapsedTime);
}

}  // namespace game
