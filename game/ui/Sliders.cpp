#include "game/ui/Sliders.h"

#include <algorithm>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// Clamped first so a value far outside the sliders' range cannot overflow the integer.
std::string Sliders::Label(float value) {
    return std::to_string(static_cast<long long>(std::clamp(value * UNITS, -1e12f, 1e12f)));
}

void Sliders::SaturationChanged(float value) {
    if (timeText) timeText->SetText(Label(value));
}

void Sliders::GammaChanged(float value) {
    if (tapsText) tapsText->SetText(Label(value));
}

void Sliders::Bind() {
    if (time) time->onValueChanged.AddListener([this](float value) { SaturationChanged(value); });
    if (taps) taps->onValueChanged.AddListener([this](float value) { GammaChanged(value); });
}

}  // namespace game
