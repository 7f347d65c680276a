// The game controller's one-time frame-rate test at the start of a run.
#include "engine/core/Time.h"
#include "game/core/FrameRateSample.h"
#include "game/core/GameController.h"
#include "game/core/LocalSettings.h"
#include "game/services/Analytics.h"

namespace game {

// A frame's length is its real duration, not the game's step: a boost or a slowed clock must not
// pass for a slow device, and the game's step is capped. Frames while the game stands still (in
// the background, or during a video ad) tell nothing of the game's drawing and are not counted.
engine::Routine GameController::FPSTest() {
    co_await engine::WaitForSeconds(FrameRateSample::WAIT);
    FrameRateSample sample;
    while (!sample.Done()) {
        if (!engine::Time::IsFrozen()) sample.Add(engine::Time::UnscaledDeltaTime());
        co_await engine::NextFrame();
    }
    const float fpsTime = static_cast<float>(sample.time);
    if (sample.IsLow()) {
        // Only ever lowered: a device that passes keeps the quality the player chose.
        LocalSettings::Get().SetQuality(0);
        Analytics::SendLowFPS(sample.Fps(), fpsTime, sample.framesCount, sample.lowFpsFrames);
    } else {
        Analytics::SendGoodFPS(sample.Fps(), fpsTime, sample.framesCount, sample.lowFpsFrames);
    }
}

}  // namespace game
