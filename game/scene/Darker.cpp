/*
 * Fades a graphic in or out by stepping its alpha each frame. Show and Hide only set the goal, the
 * direction and stepping_; Update does the fading and clears stepping_ at the end.
 */
#include "game/scene/Darker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::Graphic* Darker::Picture() {
    // Looked up on demand and retried while nothing is found, so it does not depend on Awake.
    if (!graphic_) graphic_ = GetGameObject().GetComponent<engine::Graphic>();
    return graphic_;
}

void Darker::Awake() {
    if (engine::Graphic* picture = Picture()) picture->color = engine::Color::White();
}

void Darker::Show(const engine::Color& colour) {
    // Switched on first: a dimmer that has never been on wakes now, and its waking must not whiten
    // the tint given here.
    GetGameObject().SetActive(true);
    if (engine::Graphic* picture = Picture()) {
        picture->color = engine::Color(colour.r, colour.g, colour.b, 1.0f);
        picture->alpha = 0.0f;
    }
    alpha = SHOWN_ALPHA;
    sign = 1.0f;
    stepping_ = true;
}

void Darker::Hide() {
    alpha = 0.0f;
    sign = -1.0f;
    stepping_ = true;
}

void Darker::Update() {
    engine::Graphic* picture = Picture();
    if (!stepping_ || !picture) return;
    float a = picture->alpha + sign * engine::Time::DeltaTime() * SPEED;
    // Caps the overshoot; 0 to 0.5 at 3 per second takes about 0.17 s.
    if (sign > 0.0f && a > alpha) {
        a = alpha;
        stepping_ = false;
    }
    picture->alpha = a;
    // The alpha just written is negative here, so it is put back to 0 before switching off.
    if (sign <= 0.0f && a < alpha) {
        stepping_ = false;
        picture->alpha = 0.0f;
        GetGameObject().SetActive(false);
    }
}

}  // namespace game
