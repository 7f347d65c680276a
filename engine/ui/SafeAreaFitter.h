#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/platform/SafeArea.h"

namespace engine {

// Keeps its rectangle on the screen's safe area (clear of notches and rounded corners; on a
// desktop BRICKSPIRE_SAFE_AREA gives the insets): its anchors become the safe rectangle over the
// screen and its offsets zero, so its parent must cover the whole screen (a canvas). `adjust` may
// reshape the rectangle first, as a display that keeps its own margins does. It refits whenever the
// screen's size or safe area changes.
class SafeAreaFitter : public Cloneable<SafeAreaFitter> {
public:
    std::function<PixelRect(const PixelRect& safeArea, glm::ivec2 screen)> adjust;

    // The safe area of the current platform over the current screen size, the whole screen when
    // no platform is set.
    static PixelRect CurrentSafeArea();

    void Fit();
    void OnEnable() override { Fit(); }
    void LateUpdate() override;

private:
    PixelRect fitted_;
    glm::ivec2 screen_{0};
};

}  // namespace engine
