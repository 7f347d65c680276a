#pragma once

#include <functional>

#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// How a menu popup comes and goes. A menu pops in from 0.8 of its size (OutBack) and shrinks away
// (InBack). A reward popup rises from `lowY` below its place while it grows
// from half its size (OutBack), and sinks back while it shrinks to nothing (InBack); when it has
// gone it switches itself off and calls back.
class PopupMotion {
public:
    static constexpr float POP_TIME = 0.4f;
    static constexpr float SHRINK_TIME = 0.3f;

    // Switches the object on and pops it in; the tween replaces `tween`.
    static void PopIn(engine::GameObject& popup, engine::Tween& tween);
    // Shrinks it away, switches it off and calls `done`; the tween replaces `tween`.
    static void ShrinkAway(engine::GameObject& popup, engine::Tween& tween, std::function<void()> done);

    // The popup's rectangle and the two tweens that move it; a new motion replaces the old one.
    struct Slide {
        engine::RectTransform* rect = nullptr;
        engine::Tween move;
        engine::Tween scale;
    };

    static void RiseIn(Slide& slide, float lowY, float duration);
    static void SinkAway(Slide& slide, float lowY, float duration, std::function<void()> done);
};

}  // namespace game
