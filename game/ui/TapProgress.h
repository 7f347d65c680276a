#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The tap challenge's bar on the heads-up display: how many of the taps asked for are done, the
// time elapsed and the time left. Its countdown starts after the challenge's lead-in; when it runs
// out the bar ends the challenge as lost.
class TapProgress : public engine::Component {
public:
    static constexpr float END_PAUSE = 0.5f;  // the bar shows 00:00 this long before the end

    // Set by the scene.
    engine::RectTransform* fill = nullptr;       // the taps done
    engine::RectTransform* timerFill = nullptr;  // the time elapsed
    engine::Text* timer = nullptr;

    // Shows the bar with a countdown of `time` seconds that starts after `delay` seconds.
    void Show(float time, float delay);
    void SetProgress(float progress);
    // Stops the countdown, shrinks the bar and hides it.
    void Hide();
    float ellapsedTime = 0;

    // Minutes and seconds, two digits each ("00:15"); the seconds' whole part.
    static std::string Clock(float seconds);

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Countdown(float time, float delay);
    void SetWidth(engine::RectTransform* rect, float width);

    float fullWidth = 0;
    engine::RoutineHandle countdown;
};

}  // namespace game
