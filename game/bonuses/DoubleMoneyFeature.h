#pragma once

#include <string>

#include "engine/ui/UiEvent.h"
#include "game/bonuses/SecondsCountdown.h"

namespace game {

// Double income: each watched video adds five minutes to a stock of at most half an hour, during
// which the level multiplier is doubled. It runs under overlays and is not saved.
class DoubleMoneyFeature : public SecondsCountdown {
public:
    static constexpr float MAX_TIME = 1800;
    static constexpr float VIDEO_TIME = 300;

    // Once per whole second of the remainder: the share of the cap (0 in the last second) and the
    // time text ("1m5s" with the localized signs).
    engine::UiEvent<float, const std::string&> OnTime;

    // Plays the video; a watched one adds VIDEO_TIME.
    void Activate();
    float GetProgress() const { return lastSeconds / MAX_TIME; }
    // The last time text, or zero seconds before the first.
    const std::string& GetTimeString();

    // The video's answer; exposed for the popup's and the tests' sake.
    void AppendTime(bool isAdWatched);

protected:
    std::string TimeText(int64_t seconds) const override;
    void Report() override { OnTime.Invoke(GetProgress(), lastTimeString); }

private:
    void End();
};

}  // namespace game
