#pragma once

#include <functional>

namespace engine {

// Paces the main loop to a frame-rate target and measures how long each frame really took.
class FrameClock {
 public:
  using NowFunction = std::function<double()>;         // seconds on a steady clock
  using SleepFunction = std::function<void(double)>;   // sleeps about that many seconds

  // A clock on std::chrono::steady_clock that sleeps the thread.
  FrameClock();
  FrameClock(NowFunction now, SleepFunction sleep);

  // Waits until a frame is due at `targetFrameRate` frames per second (no wait for 0 or less,
  // nor when the frame already took longer) and returns the real seconds since the previous
  // call, 0 on the first.
  double Tick(int targetFrameRate);

 private:
  NowFunction now;
  SleepFunction sleep;
  double previousStart = 0.0;
  bool started = false;
};

}  // namespace engine
