#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle (as a screen-aligned box), as
// scroll views need. Nested masks clip to their overlap.
class RectMask : public Cloneable<RectMask> {};

// Fades everything below its object (its own graphics included) by `alpha`; groups nest by
// multiplying.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
};

}  // namespace engine
