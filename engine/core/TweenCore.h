#pragma once

#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ease.h"

namespace engine {

class GameObject;

enum class LoopType {
  RESTART,      // each loop starts again from the start value
  YOYO,         // every second loop runs backwards
  INCREMENTAL,  // each loop continues from where the last one ended
};

// One running tween or sequence: its settings and its playhead. Tween handles point at it; the
// TweenManager (or the sequence it was put into) drives it.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::RESTART;
  Ease ease = DEFAULT_EASE;
  float overshoot = DEFAULT_OVERSHOOT;
  bool unscaled = false;
  bool relative = false;
  bool autoKill = true;  // false: a completed tween stays, paused at its end, for Restart
  GameObject* target = nullptr;
  std::function<void()> onUpdate, onStepComplete, onComplete, onKill;

  // State.
  double delayElapsed = 0.0;
  double elapsed = 0.0;  // seconds after the delay, across loops
  int completedLoops = 0;
  bool started = false;
  bool playing = true;
  bool complete = false;
  bool killed = false;
  bool nested = false;  // driven by a sequence, not by the manager

  // Length of all loops in seconds (infinity when endless), delay excluded.
  double FullDuration() const;
  // Advances the playhead by dt seconds (the delay first), firing the callbacks.
  void Advance(double dt);
  // Moves the playhead to a position after the delay, forwards or backwards, rendering each loop
  // passed on the way.
  void GotoElapsed(double position);
  // Captures the start values, once.
  void EnsureStarted();
  // Stops the tween for good; with complete, it first jumps to its end and fires on-complete.
  void Kill(bool completeFirst);
  // Fraction of the tween done: of all loops, or of the current loop.
  float ElapsedPercentage(bool includeLoops) const;

  // Back to the start (values shown at their start) and playing again; start values are kept.
  void Restart();

  // Turns a tween to a target into one from that value to the current one (value tweens only).
  virtual bool MakeFrom() { return false; }
  // Shows a from value at once (value tweens only).
  virtual void ApplyFrom() {}
  // Kills the tweens inside this one (a sequence's children) that are tied to an object.
  virtual void KillTargetInside(const GameObject& /*target*/) {}

 protected:
  // Reads the start values (when the tween first runs after its delay).
  virtual void Startup() {}
  // Shows the tween at a position inside one loop (already turned for yoyo loops); from is where the
  // playhead was, so sequences know which children and callbacks it crossed.
  virtual void Render(double from, double to, int loopIndex, bool loopBegins) = 0;
  // Eased progress at a position inside one loop.
  float Progress(double position) const;

 private:
  void RenderLoop(double from, double to, int loop, bool loopBegins);
  void FinishIfDone();
};

// How a tweened value type is blended and offset. Plain vectors and numbers add, quaternions compose.
template <class T>
struct TweenValueTraits {
  static T Add(const T& a, const T& delta) { return a + delta; }
  static T Delta(const T& from, const T& to) { return to - from; }
  static T Scale(const T& delta, float factor) { return delta * factor; }
};

template <>
struct TweenValueTraits<glm::quat> {
  static glm::quat Add(const glm::quat& a, const glm::quat& delta) { return a * delta; }
  // The short way round: q and -q are the same rotation.
  static glm::quat Delta(const glm::quat& from, const glm::quat& to) {
    return glm::inverse(from) * (glm::dot(from, to) < 0.0f ? -to : to);
  }
  static glm::quat Scale(const glm::quat& delta, float factor) {
    return glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), delta, factor);
  }
};

// Colours blend channel by channel, alpha included.
template <>
struct TweenValueTraits<Color> {
  static Color Add(const Color& a, const Color& d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
  static Color Delta(const Color& from, const Color& to) {
    return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
  }
  static Color Scale(const Color& d, float f) { return {d.r * f, d.g * f, d.b * f, d.a * f}; }
};

// A tween of one value from a start to an end through a getter and a setter.
template <class T>
class ValueTween : public TweenCore {
 public:
  using Traits = TweenValueTraits<T>;
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  bool MakeFrom() override {
    fromValue_ = end_;
    hasFrom_ = true;
    return true;
  }
  // Starts from an explicit value instead of the current one.
  void SetFrom(const T& start) {
    fromValue_ = start;
    hasFrom_ = true;
    fromIsStart_ = true;
  }
  // Applies a from value at once, so the object shows it while the tween waits for its delay.
  void ApplyFrom() override {
    if (!hasFrom_ || started) return;
    Startup();
    started = true;
    setter_(start_);
  }

 protected:
  void Startup() override {
    T current = getter_();
    if (!hasFrom_) {
      start_ = current;
      change_ = relative ? end_ : Traits::Delta(current, end_);
    } else if (fromIsStart_) {
      start_ = relative ? Traits::Add(current, fromValue_) : fromValue_;
      change_ = Traits::Delta(start_, end_);
    } else {
      start_ = relative ? Traits::Add(current, fromValue_) : fromValue_;
      change_ = Traits::Delta(start_, current);
    }
  }
  void Render(double, double to, int loopIndex, bool) override {
    T base = start_;
    if (loopType == LoopType::INCREMENTAL && loopIndex > 0) {
      base = Traits::Add(start_, Traits::Scale(change_, static_cast<float>(loopIndex)));
    }
    setter_(Traits::Add(base, Traits::Scale(change_, Progress(to))));
  }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T end_;
  T start_{};
  T change_{};
  T fromValue_{};
  bool hasFrom_ = false;
  bool fromIsStart_ = false;
};

}  // namespace engine
