/*
 * Keeps one set of clock values for the whole process and advances it in BeginFrame. The measured
 * real duration, clamped at zero, feeds the unscaled clock directly and the game clock after
 * freezing, capping and scaling. The getters return the stored steps until the next BeginFrame or
 * Reset, so a change of scale or pause does not alter the current frame's step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double gameTime = 0.0;
  double unscaledTime = 0.0;
  int64_t frameCount = 0;
  float timeScale = 1.0f;
  bool paused = false;
  bool adPlaying = false;
  int targetFrameRate = -1;
};

Clock& State() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().gameTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
int64_t Time::FrameCount() { return State().frameCount; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
bool Time::IsPaused() { return State().paused; }
void Time::SetPaused(bool paused) { State().paused = paused; }
bool Time::IsAdPlaying() { return State().adPlaying; }
void Time::SetAdPlaying(bool playing) { State().adPlaying = playing; }
bool Time::IsFrozen() { return State().paused || State().adPlaying; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

void Time::BeginFrame(double realDelta) {
  Clock& clock = State();
  // A clock that jumps backwards (or a bogus measurement) must not run time in reverse.
  const double real = std::max(realDelta, 0.0);
  clock.frameCount += 1;
  clock.unscaledDeltaTime = static_cast<float>(real);
  clock.unscaledTime += real;
  // The cap comes before the scale: a stall of 0.25 s at scale 0.5 steps 0.1 * 0.5 = 0.05 s. The
  // sum stays in double so that long runs lose little precision.
  const double game = IsFrozen() ? 0.0 : std::min(real, static_cast<double>(MAX_DELTA)) * clock.timeScale;
  clock.deltaTime = static_cast<float>(game);
  clock.gameTime += game;
}

void Time::Reset() { State() = Clock{}; }

}  // namespace engine
