#pragma once

#include <functional>

#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// How a menu popup comes and goes. A reward popup rises from `lowY` below its place while it grows
// from half its size (OutBack), and sinks back while it shrinks to nothing (InBack); when it has
// gone it switches itself off and calls back.
class PopupMotion {
public:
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
