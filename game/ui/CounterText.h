#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class Scaler;

// A counter at the top of the screen that pops when it changes: the coins (as number text) or the
// gems (as a plain integer). It needs a Text and a Scaler on its object.
class CounterText : public engine::Cloneable<CounterText> {
public:
    enum class Format { AMOUNT, INTEGER };

    CounterText() = default;
    explicit CounterText(Format format) : format(format) {}
    CounterText(const CounterText& other) : Cloneable(other), format(other.format) {}

    // Shows the value and pops.
    void Add(double value);
    const std::string& Shown() const;

private:
    Format format = Format::AMOUNT;
    engine::Text* text = nullptr;
    Scaler* scaler = nullptr;
};

}  // namespace game
