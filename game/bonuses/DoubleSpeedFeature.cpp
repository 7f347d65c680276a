/*
 * Keeps a countdown of bought speed: AppendTime arms or lengthens it, End runs when it expires,
 * and both switch isEnabled before they have the mesh controller update its speed. The timer
 * display is shown only at the start of a run and hidden at its end.
 */
#include "game/bonuses/DoubleSpeedFeature.h"

#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"
#include "game/services/Analytics.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
std::string TwoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}
}  // namespace

void DoubleSpeedFeature::AppendTime(int seconds) {
    Analytics::SendDoubleMoneyAppended(isEnabled);
    if (!isEnabled) {
        time = 0;
        isEnabled = true;
        if (Controller::ui) Controller::ui->ShowDoubleSpeedTimer();
    }
    // The delay is the whole new remainder: 40 s left plus 60 bought gives 100.
    RunAfterDelay(time + static_cast<float>(seconds), [this] { End(); });
    if (Controller::mesh) Controller::mesh->UpdateSpeed();
}

void DoubleSpeedFeature::End() {
    isEnabled = false;
    if (Controller::ui) Controller::ui->HideDoubleSpeedTimer();
    if (Controller::mesh) Controller::mesh->UpdateSpeed();
}

const std::string& DoubleSpeedFeature::GetTimeString() {
    if (lastTimeString.empty()) lastTimeString = "00:00";
    return lastTimeString;
}

// The hours are counted in full: a stock of more than a day shows 25:00:00, not 1:00:00.
std::string DoubleSpeedFeature::TimeText(int64_t seconds) const {
    int64_t hours = seconds / 3600;
    int64_t minutes = seconds / 60 % 60;
    std::string text = hours > 0 ? std::to_string(hours) + ":" : "";
    // 65 gives 01:05 and 3725 gives 1:02:05.
    return text + TwoDigits(minutes) + ":" + TwoDigits(seconds % 60);
}

}  // namespace game
