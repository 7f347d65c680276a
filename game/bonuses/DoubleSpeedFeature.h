#pragma once

#include <string>

#include "engine/ui/UiEvent.h"
#include "game/bonuses/SecondsCountdown.h"

namespace game {

// Double building speed bought with gems: bought time adds up without a cap, stands still under
// overlays, and is the one boost a save keeps.
class DoubleSpeedFeature : public SecondsCountdown {
public:
    // Once per whole second of the remainder: "mm:ss", with the total hours in front when there are any.
    engine::UiEvent<const std::string&> OnTime;

    // Adds bought or restored seconds: lengthens a running double speed or starts one.
    void AppendTime(int seconds);
    // The last time text, or "00:00" before the first.
    const std::string& GetTimeString();

protected:
    std::string TimeText(int64_t seconds) const override;
    void Report() override { OnTime.Invoke(lastTimeString); }

private:
    void End();
};

}  // namespace game
