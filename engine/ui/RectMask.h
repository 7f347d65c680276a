#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle (as a screen-aligned box), as
// scroll views need. Nested masks clip to their overlap.
class RectMask : public Cloneable<RectMask> {};

}  // namespace engine
