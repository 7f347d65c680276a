#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// A small tuning panel for play tests: two sliders, each with a label that shows its value in whole
// thirtieths. Nothing in the game reads them; the panel only shows the values as the sliders move.
// The desktop opens and closes it with F3.
class Sliders : public engine::Component {
public:
    static constexpr float UNITS = 30.0f;

    engine::Slider* time = nullptr;
    engine::Slider* taps = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* tapsText = nullptr;

    // Bound to the sliders' value changes by Bind: `time` drives the first, `taps` the second. Each
    // label shows value × 30 truncated toward zero.
    void SaturationChanged(float value);
    void GammaChanged(float value);
    // Wires the two sliders to the operations above.
    void Bind();

    // value × 30, truncated toward zero, as decimal text.
    static std::string Label(float value);
};

}  // namespace game
