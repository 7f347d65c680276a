#pragma once

#include <cstdint>

namespace engine {

// The clocks every game rule reads. The frame loop advances them once at the start of each frame.
// Game time is scaled by the time scale, capped per frame, and stands still while the application
// is paused or a video ad plays; unscaled time keeps running.
class Time {
 public:
  // Longest game-time step of one frame, in seconds, so a stall does not fling animations.
  static constexpr float MAX_DELTA = 0.1f;

  // Game-time step of the current frame in seconds (scaled, capped, 0 while frozen).
  static float DeltaTime();
  // Real-time step of the current frame in seconds (not scaled, not frozen).
  static float UnscaledDeltaTime();
  // Game seconds since the run started (the sum of every DeltaTime).
  static double GameTime();
  // Real seconds since the run started (the sum of every UnscaledDeltaTime).
  static double UnscaledTime();
  // Frames begun so far; the first frame is frame 1.
  static int64_t FrameCount();

  // Factor applied to game time (1 = real speed); negative values are treated as 0.
  static float TimeScale();
  static void SetTimeScale(float scale);

  // Application paused (sent to the background): game time stands still.
  static bool IsPaused();
  static void SetPaused(bool paused);
  // A video ad is playing: game time stands still until it ends.
  static bool IsAdPlaying();
  static void SetAdPlaying(bool playing);
  // True while game time stands still for either reason.
  static bool IsFrozen();

  // Frames per second the platform loop aims for; 0 or less means as fast as possible.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Starts a new frame of the given real duration in seconds (called by the frame loop only).
  static void BeginFrame(double realDelta);
  // Back to the state of a fresh run (frame 0, time 0, scale 1, not paused).
  static void Reset();
};

}  // namespace engine
