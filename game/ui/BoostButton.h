#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// A side button of a timed boost. It slides in from the right edge when it becomes active, shows
// an inviting offered look, or while its boost runs a dimmed look with an mm:ss countdown; half a
// second after the countdown reaches 00:00 it slides out and switches itself off.
class BoostButton : public engine::Component {
public:
    static constexpr float HIDDEN_OFFSET = 180;  // the anchored x off the right edge, past the rest
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr float END_PAUSE = 0.5f;

    // Set by the scene.
    engine::Text* timer = nullptr;
    engine::Button* button = nullptr;

    bool isPaused = false;  // the countdown stands still

    // Adds the click listener.
    void Init(std::function<void()> click);
    // The offered look, interactable.
    void Show();
    // The running look with a countdown of `seconds`, replacing a running one; slides in first
    // when the button is off.
    void DisableAndSetTimer(float seconds);
    // Slides out and switches off.
    void Hide();
    void PauseTimer() { isPaused = true; }
    void ResumeTimer() { isPaused = false; }
    bool IsCounting() const { return static_cast<bool>(timerCoroutine); }

    // Two-digit minutes and seconds of a remainder rounded to the millisecond, the fraction of the
    // second dropped: 59.9 shows 00:59, 60 shows 01:00.
    static std::string Clock(float seconds);

    void Awake() override;
    void OnEnable() override;

protected:
    virtual void OfferedLook() = 0;
    virtual void RunningLook() = 0;

private:
    engine::Routine Countdown(float seconds);
    void SlideTo(float x, engine::Ease ease, std::function<void()> done);

    engine::RectTransform* rect = nullptr;
    float showX = 0;
    float hidedX = 0;
    engine::RoutineHandle timerCoroutine;
    engine::Tween slide;
};

}  // namespace game
