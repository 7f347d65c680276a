/*
 * Runs a text line through rise, hold and exit, with `time` choosing the phase: below 1 it fades
 * in, below HOLD_END it rests, below END it fades out, then it deactivates itself. Show resets the
 * counter, so a line can be restarted mid-run.
 */
#include "game/ui/NewLevel.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void NewLevel::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    if (rectTransform) position = rectTransform->AnchoredPosition();
}

engine::Text& NewLevel::Label() {
    if (!text) text = GetComponent<engine::Text>();
    return *text;
}

void NewLevel::Show(std::string_view value) { Show(value, yOffset); }

void NewLevel::Show(std::string_view value, float offset) {
    yOffset = offset;
    Label().SetText(value);
    FitToBox();
    time = 0;
    isIdle = false;
    GetGameObject().SetActive(true);
    Place(-MAX + yOffset, 0.0f);
}

void NewLevel::FitToBox() {
    engine::Text& label = Label();
    // The size is remembered once and every fit starts from it, so shrinking never builds up: at
    // size 40, a line needing 400 in a room of 300 gets 30.
    if (fontSize <= 0) fontSize = label.fontSize;
    label.fontSize = fontSize;
    if (label.wrap) return;  // a wrapping line takes a second row instead
    // The line may not have woken yet: its rectangle is read here.
    auto* rect = GetComponent<engine::RectTransform>();
    float room = rect ? rect->Size().x : 0.0f;
    float needed = label.PreferredWidth();
    if (room > 0 && needed > room) label.fontSize = std::floor(fontSize * room / needed);
}

void NewLevel::Place(float y, float alpha) {
    if (rectTransform) rectTransform->SetAnchoredPosition(position + glm::vec2(0.0f, y));
    Label().alpha = alpha;
}

void NewLevel::Update() {
    constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;
    float delta = engine::Time::DeltaTime();
    if (time < 1.0f) {
        // Goes from -50 at time 0 towards 0 at time 1, slowing as it arrives.
        Place((std::sin(time * HALF_PI) - 1.0f) * MAX + yOffset, time);
        time += delta * SPEED;
        if (time >= 1.0f) isIdle = true;
    } else if (time < HOLD_END) {
        // The last fade-in step was drawn with `time` still below 1, so the exact place and full
        // alpha are set here, once.
        if (isIdle) {
            Place(yOffset, 1.0f);
            isIdle = false;
        }
        time += delta;
    } else if (time < END) {
        // Negated below, this gives yOffset at time 4, about 14.6 above it at 4.5, and nearly 50
        // above at the end.
        float y = (std::sin((END - time) * HALF_PI) - 1.0f) * MAX - yOffset;
        Place(-y, END - time);
        time += delta * SPEED;
    } else {
        GetGameObject().SetActive(false);
    }
}

}  // namespace game
