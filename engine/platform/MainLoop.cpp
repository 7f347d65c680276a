/*
 * Drives the application frame by frame, with the clock's wait setting the pace.
 */
#include "engine/platform/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

long RunMainLoop(Application& application, FrameClock& clock) {
  long frames = 0;
  while (!application.IsQuitting()) {
    // Chosen anew for each frame, so a pause or a new target takes effect at the next tick.
    int target = application.IsPaused() ? PAUSED_FRAME_RATE : Time::TargetFrameRate();
    application.RunFrame(clock.Tick(target));
    ++frames;
  }
  return frames;
}

}  // namespace engine
