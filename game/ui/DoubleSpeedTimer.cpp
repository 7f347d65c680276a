/*
 * Keeps a label in step with the feature's time text from the moment the object is switched on
 * until it is switched off.
 */
#include "game/ui/DoubleSpeedTimer.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/bonuses/DoubleSpeedFeature.h"

namespace game {

void DoubleSpeedTimer::OnEnable() {
    if (!feature) return;
    // Fills the label at once, since the listener brings nothing before the feature next fires.
    OnTime(feature->GetTimeString());
    listener = feature->OnTime.AddListener([this](const std::string& time) { OnTime(time); });
}

void DoubleSpeedTimer::OnDisable() {
    if (feature && listener) feature->OnTime.RemoveListener(listener);
    listener = 0;
}

void DoubleSpeedTimer::OnTime(const std::string& time) {
    if (!timer) return;
    int length = static_cast<int>(time.size());
    if (length != lastTimeStringLength) {
        timer->fontSize = static_cast<float>(FontSize(length));
        lastTimeStringLength = length;
    }
    timer->SetText(time);
}

}  // namespace game
