/*
 * Turns elapsed time into Render calls on the subclass. Advance spends the delay, captures the
 * start values once, and lets GotoElapsed cut the movement into pieces that each lie inside one
 * loop; Kill and Restart jump through the same path. elapsed counts seconds across loops and must
 * stay in step with completedLoops, since loop-local positions are derived from both.
 */
#include "engine/core/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenCore::FullDuration() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

float TweenCore::Progress(double position) const {
  if (duration <= 0.0f) return 1.0f;
  return EaseValue(ease, static_cast<float>(position / duration), overshoot);
}

void TweenCore::EnsureStarted() {
  // ApplyFrom sets this flag too, so a from value already on show is not read back as the current
  // value after the delay.
  if (started) return;
  started = true;
  Startup();
}

void TweenCore::Advance(double dt) {
  if (killed || !playing || complete) return;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Only the time left over from the delay runs the tween: with a delay of 0.5, 0.4 waited and
    // dt 0.2, it moves 0.1.
    dt = delayElapsed - delay;
  }
  EnsureStarted();
  GotoElapsed(elapsed + dt);
  if (onUpdate) onUpdate();
  FinishIfDone();
}

void TweenCore::RenderLoop(double from, double to, int loop, bool loopBegins) {
  if (loopType == LoopType::YOYO && loop % 2 == 1) {
    // Mirrored for the way back: with duration 2, a step from 0.5 to 0.75 renders as 1.5 to 1.25.
    Render(duration - from, duration - to, loop, loopBegins);
  } else {
    Render(from, to, loop, loopBegins);
  }
}

void TweenCore::GotoElapsed(double position) {
  if (duration <= 0.0f) {
    // Nothing to run through: show the end at once.
    Render(0.0, 0.0, 0, true);
    completedLoops = std::max(loops, 1);
    return;
  }
  const double full = FullDuration();
  position = std::clamp(position, 0.0, full);
  if (position >= elapsed) {
    // Forwards loop by loop, so every loop end is rendered and reported.
    while (elapsed < position) {
      const int loop = loops < 0 ? completedLoops : std::min(completedLoops, loops - 1);
      const double loopStart = static_cast<double>(loop) * duration;
      const double loopEnd = loopStart + duration;
      const double segmentEnd = std::min(position, loopEnd);
      RenderLoop(elapsed - loopStart, segmentEnd - loopStart, loop, elapsed <= loopStart);
      if (segmentEnd >= loopEnd) {
        completedLoops = loop + 1;
        elapsed = loopEnd;
        if (onStepComplete) onStepComplete();
        // Ends the walk even if rounding leaves elapsed just under position; the clamped loop
        // index would otherwise repeat the last loop.
        if (loops >= 0 && completedLoops >= loops) break;
      } else {
        elapsed = segmentEnd;
      }
    }
    return;
  }
  // Backwards (a yoyo sequence rewinding its children): show the tween at the new position.
  int loop = static_cast<int>(std::floor(position / duration));
  if (loops >= 0) loop = std::min(loop, loops - 1);
  const double loopStart = static_cast<double>(loop) * duration;
  const int currentLoop = loops < 0 ? completedLoops : std::min(completedLoops, loops - 1);
  // Coming from a later loop, the target loop is entered at its end: with duration 1, going from 2
  // back to 0.25 renders 1 to 0.25.
  const double from = loop == currentLoop ? elapsed - loopStart : duration;
  RenderLoop(from, position - loopStart, loop, false);
  completedLoops = loop;
  elapsed = position;
}

void TweenCore::FinishIfDone() {
  if (loops < 0 && duration > 0.0f) return;
  if (duration > 0.0f && elapsed < FullDuration()) return;
  complete = true;
  // Set before the callbacks, so a Kill from inside onComplete returns early and onKill fires
  // once.
  if (autoKill) killed = true;
  if (onComplete) onComplete();
  if (autoKill && onKill) onKill();
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  // An endless tween has no end to jump to, and an already completed one must not fire onComplete
  // again.
  const bool finishes = completeFirst && !complete && (loops >= 0 || duration <= 0.0f);
  if (finishes) {
    delayElapsed = std::max<double>(delayElapsed, delay);
    EnsureStarted();
    GotoElapsed(FullDuration());
    complete = true;
  }
  killed = true;
  if (finishes && onComplete) onComplete();
  if (onKill) onKill();
}

void TweenCore::Restart() {
  if (killed) return;
  if (started) GotoElapsed(0.0);
  elapsed = 0.0;
  delayElapsed = 0.0;
  completedLoops = 0;
  complete = false;
  playing = true;
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
  if (complete) return 1.0f;
  if (duration <= 0.0f) return 0.0f;
  if (includeLoops && loops >= 0) return static_cast<float>(elapsed / FullDuration());
  const double local = elapsed - static_cast<double>(completedLoops) * duration;
  return static_cast<float>(std::clamp(local / duration, 0.0, 1.0));
}

}  // namespace engine
