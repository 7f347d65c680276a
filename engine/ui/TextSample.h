#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// The longest text that a text filled at run time (a counter, a price) is expected to show; the
// checks of the panels measure it in place of the text the file gives.
class TextSample : public Cloneable<TextSample> {
public:
    std::string sample;
};

}  // namespace engine
