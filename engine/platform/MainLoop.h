#pragma once

#include "engine/platform/FrameClock.h"

namespace engine {

class Application;

// Runs the application's frames until it quits, each given the real time it took. Frames are
// paced to Time::TargetFrameRate(), and to PAUSED_FRAME_RATE while the application is paused
// so that a game in the background does not keep a core busy. Returns the frames run.
long RunMainLoop(Application& application, FrameClock& clock);

inline constexpr int PAUSED_FRAME_RATE = 10;

}  // namespace engine
