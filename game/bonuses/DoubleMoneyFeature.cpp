/*
 * Turns a watched video into boost time: the ad's callback reaches AppendTime, which arms the
 * countdown, and End runs when it expires. Both set isEnabled before they ask the level controller
 * to update its multiplier.
 */
#include "game/bonuses/DoubleMoneyFeature.h"

#include <algorithm>

#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"

namespace game {

namespace {
const Localization* Words() {
    return Controller::localization;
}
}  // namespace

void DoubleMoneyFeature::Activate() {
    Ad::PlayReward(AdPlacement::DOUBLE_MONEY, [this](bool watched) { AppendTime(watched); });
}

void DoubleMoneyFeature::AppendTime(bool isAdWatched) {
    if (!isAdWatched) return;
    Analytics::SendDoubleMoneyAppended(isEnabled);
    float remainder = VIDEO_TIME;
    if (isEnabled) {
        // The new delay is the time left plus 300 s, cut to 1800 below: 1000 left gives 1300, 1700
        // left gives 1800.
        remainder = time + VIDEO_TIME;
    } else {
        isEnabled = true;
        time = 0;
    }
    RunAfterDelay(std::min(remainder, MAX_TIME), [this] { End(); });
    if (Controller::levels) Controller::levels->UpdateLevelsMultiplierWithUI();
}

void DoubleMoneyFeature::End() {
    isEnabled = false;
    if (Controller::levels) Controller::levels->UpdateLevelsMultiplierWithUI();
}

const std::string& DoubleMoneyFeature::GetTimeString() {
    if (lastTimeString.empty()) lastTimeString = "0" + (Words() ? Words()->S_SMALL : std::string("s"));
    return lastTimeString;
}

std::string DoubleMoneyFeature::TimeText(int64_t seconds) const {
    int64_t minutes = seconds / 60;
    int64_t rest = seconds % 60;
    std::string text;
    if (minutes > 0) text += std::to_string(minutes) + (Words() ? Words()->M_SMALL : "m");
    // Zero parts are dropped unless nothing else would remain: 120 gives 2m, 0 gives 0s.
    if (rest > 0 || minutes == 0) text += std::to_string(rest) + (Words() ? Words()->S_SMALL : "s");
    return text;
}

}  // namespace game
