/*
 * Measures the time between frames and sleeps off what is left of each frame's share, using the
 * two functions it was built with.
 */
#include "engine/platform/FrameClock.h"

#include <chrono>
#include <thread>

namespace engine {

FrameClock::FrameClock()
    : FrameClock(
          [] {
            auto since = std::chrono::steady_clock::now().time_since_epoch();
            return std::chrono::duration<double>(since).count();
          },
          [](double seconds) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
          }) {}

FrameClock::FrameClock(NowFunction now, SleepFunction sleep)
    : now(std::move(now)), sleep(std::move(sleep)) {}

double FrameClock::Tick(int targetFrameRate) {
  double start = now();
  if (started && targetFrameRate > 0) {
    // Counted from the previous start, so work done since shortens the sleep: at 50 frames per
    // second, 15 ms of work leaves 5 ms.
    double due = previousStart + 1.0 / targetFrameRate;
    if (start < due) {
      sleep(due - start);
      // Read again so that the returned delta includes the wait and any oversleep.
      start = now();
    }
  }
  double delta = started ? start - previousStart : 0.0;
  previousStart = start;
  started = true;
  return delta;
}

}  // namespace engine
