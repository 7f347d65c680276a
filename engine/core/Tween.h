#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Routine.h"
#include "engine/core/TweenCore.h"

namespace engine {

class GameObject;
class Transform;
class TweenManager;

enum class RotateMode {
  FAST,             // the shortest turn to the target rotation
  FAST_BEYOND_360,  // the Euler angles move to the target angles, so 360 turns once round
};

// Settings shared by tween and sequence handles; every setter returns the handle for chaining.
// A handle is a weak reference: after the tween ends or is killed its calls do nothing.
template <class Self>
class TweenSettings {
 public:
  Self& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT) {
    return Set([&](TweenCore& t) { t.ease = ease; t.overshoot = overshoot; });
  }
  // Seconds to wait before starting (start values are read when the delay is over).
  Self& SetDelay(float seconds) { return Set([&](TweenCore& t) { t.delay = seconds; }); }
  // Number of loops (-1: endless) and how each loop continues.
  Self& SetLoops(int loops, LoopType type = LoopType::RESTART) {
    return Set([&](TweenCore& t) { t.loops = loops == 0 ? 1 : loops; t.loopType = type; });
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) { return Set([&](TweenCore& t) { t.relative = relative; }); }
  // Ties the tween to an object: destroying the object kills the tween (without completing it).
  Self& SetTarget(GameObject* target) { return Set([&](TweenCore& t) { t.target = target; }); }
  // Runs on real time, ignoring the time scale and pauses.
  Self& SetUnscaled(bool unscaled = true) { return Set([&](TweenCore& t) { t.unscaled = unscaled; }); }
  // With false, a completed tween is not removed: it rests at its end until Restart or Kill.
  Self& SetAutoKill(bool autoKill) { return Set([&](TweenCore& t) { t.autoKill = autoKill; }); }
  Self& OnUpdate(std::function<void()> callback) { return Set([&](TweenCore& t) { t.onUpdate = std::move(callback); }); }
  // After each loop (the last one included).
  Self& OnStepComplete(std::function<void()> callback) {
    return Set([&](TweenCore& t) { t.onStepComplete = std::move(callback); });
  }
  Self& OnComplete(std::function<void()> callback) {
    return Set([&](TweenCore& t) { t.onComplete = std::move(callback); });
  }
  // When the tween is removed for any reason (completed, killed, target destroyed).
  Self& OnKill(std::function<void()> callback) { return Set([&](TweenCore& t) { t.onKill = std::move(callback); }); }

  // Stops the tween; with complete it first jumps to its end and fires on-complete.
  void Kill(bool complete = false) const {
    if (auto core = core_.lock()) core->Kill(complete);
  }
  // Jumps to the end and completes (endless loops: ignored).
  void Complete() const { Kill(true); }
  // Back to the start (delay included) and playing; a tween kept with SetAutoKill(false) replays.
  void Restart() const { Set([](TweenCore& t) { t.Restart(); }); }
  void Pause() const { Set([](TweenCore& t) { t.playing = false; }); }
  void Play() const { Set([](TweenCore& t) { t.playing = true; }); }
  // Still running (not completed, not killed).
  bool IsActive() const {
    auto core = core_.lock();
    return core && !core->killed;
  }
  bool IsPlaying() const {
    auto core = core_.lock();
    return core && !core->killed && core->playing;
  }
  bool IsComplete() const {
    auto core = core_.lock();
    return core && core->complete;
  }
  // Fraction done, of all loops or of the current loop; 1 once completed, 0 for a dead handle.
  float ElapsedPercentage(bool includeLoops = true) const {
    auto core = core_.lock();
    return core ? core->ElapsedPercentage(includeLoops) : 0.0f;
  }
  // Length in seconds (one loop, or all loops; infinity for endless ones), delay excluded.
  double Duration(bool includeLoops = true) const {
    auto core = core_.lock();
    if (!core) return 0.0;
    return includeLoops ? core->FullDuration() : core->duration;
  }
  int CompletedLoops() const {
    auto core = core_.lock();
    return core ? core->completedLoops : 0;
  }
  std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

 protected:
  TweenSettings() = default;
  explicit TweenSettings(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
  template <class F>
  Self& Set(F&& apply) {
    if (auto core = core_.lock()) apply(*core);
    return static_cast<Self&>(*this);
  }
  template <class F>
  void Set(F&& apply) const {
    if (auto core = core_.lock()) apply(*core);
  }
  std::weak_ptr<TweenCore> core_;
};

// A handle to a value tween. Tweens are made with the functions below; they start by themselves in
// the current scene's tween step, and drive a value through a setter (or a pointer) from its current
// value to an end value over a duration with an ease (DEFAULT_EASE unless set).
//
//   engine::Tween::Scale(panel.GetTransform(), glm::vec3(1.0f), 0.3f).SetEase(engine::Ease::OUT_BACK);
class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : TweenSettings(std::move(core)) {}
  using TweenSettings<Tween>::Kill;  // the handle's Kill, beside the static Kill of a target's tweens

  // Runs from the given end value to the current value instead (the value jumps there at once).
  Tween& From();
  // Runs from an explicit start value to the end value (the value jumps there at once).
  template <class T>
  Tween& From(const T& start);

  // A tween of any value through a getter and a setter. T: float, double, glm vectors, glm::quat,
  // or any type with +, - and * float.
  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                  float duration);
  // A tween of a value in place; the pointer must outlive the tween (tie it to its owner's object).
  template <class T>
  static Tween To(T* value, const std::type_identity_t<T>& end, float duration);

  // Transform shortcuts; each is tied to the transform's object.
  static Tween Move(Transform& transform, const glm::vec3& end, float duration);
  static Tween MoveLocal(Transform& transform, const glm::vec3& end, float duration);
  static Tween Scale(Transform& transform, const glm::vec3& end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);
  // Turns to Euler angles (degrees), by the short way or angle by angle.
  static Tween Rotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                      RotateMode mode = RotateMode::FAST);
  static Tween RotateLocal(Transform& transform, const glm::vec3& endDegrees, float duration,
                           RotateMode mode = RotateMode::FAST);
  static Tween RotateLocal(Transform& transform, const glm::quat& end, float duration);

  // A punch: the value swings out to base + punch and back, in vibrato half-swings that shrink
  // linearly to nothing, ending exactly where it began; the first swing reaches the full punch.
  // elasticity (0..1) scales the swings to the opposite side (0: they stay on the punch's side).
  // Punches and shakes follow their own curve, not an ease.
  static Tween Punch(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                     const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  // A shake: the value moves between random offsets within strength, vibrato of them per second,
  // shrinking to nothing when fadeOut, and ends exactly where it began. randomness (0..180 degrees)
  // is how far each direction may turn from the opposite of the last one. The offsets come from the
  // tween's own generator, so a shake never changes the game's random draws.
  static Tween Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                     float duration, const glm::vec3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
  static Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                             int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration,
                          int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                             int vibrato = 10, float elasticity = 1.0f);
  static Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                             int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees,
                             int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength,
                          int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

  // Calls back once after a delay.
  static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

  // Kills every tween tied to an object; returns how many.
  static int Kill(const GameObject& target, bool complete = false);
  // Kills every tween of the current scene.
  static void KillAll(bool complete = false);
  // Running tweens of the current scene.
  static int ActiveCount();

 private:
  static Tween Add(std::shared_ptr<TweenCore> core, float duration);
};

// Waits in a routine until a tween has completed or was killed.
WaitUntil WaitForCompletion(const Tween& tween);

// Drives the tweens of a scene: advances each running top-level tween once per frame in the order
// they were made, on game or real time, and drops the ended ones.
class TweenManager {
 public:
  void Add(std::shared_ptr<TweenCore> core);
  // Advances every tween by this frame's delta time.
  void Step();
  // Kills the tweens tied to an object; returns how many.
  int KillTarget(const GameObject& target, bool complete);
  void KillAll(bool complete);
  // Drops every tween without a callback (the scene is going away).
  void Clear() { tweens_.clear(); }
  int Count() const;

 private:
  void Compact();
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  bool stepping_ = false;
};

template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                float duration) {
  return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
}

template <class T>
Tween Tween::To(T* value, const std::type_identity_t<T>& end, float duration) {
  return To<T>([value] { return *value; }, [value](const T& v) { *value = v; }, end, duration);
}

template <class T>
Tween& Tween::From(const T& start) {
  auto core = core_.lock();
  if (!core) return *this;
  auto* typed = dynamic_cast<ValueTween<T>*>(core.get());
  if (!typed) throw std::logic_error("Tween::From: the start value's type differs from the tween's");
  typed->SetFrom(start);
  typed->ApplyFrom();
  return *this;
}

}  // namespace engine
