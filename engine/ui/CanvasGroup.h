#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades everything below its object (its own graphics included) by `alpha`; groups nest by
// multiplying.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
};

}  // namespace engine
