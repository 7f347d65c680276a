/*
 * Builds tweens and steps them each frame. The static Tween functions wrap a getter and setter,
 * often those of a Transform, in a TweenCore, hand it to the current scene's TweenManager and
 * return a weak handle. TweenManager::Step advances the top-level tweens, which write their values
 * through the setters; removal from the list waits until the step is over. Punch and shake tweens
 * share a base that adds an offset to a starting value and returns to it.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

// A tween that only calls back when it runs out (a delayed call).
class CallTween : public TweenCore {
 public:
  explicit CallTween(std::function<void()> callback) : callback_(std::move(callback)) {}

 protected:
  void Render(double, double, int, bool) override {
    if (!called_ && callback_) {
      // Set before the call, so a callback that leads to another Render of this tween, or throws,
      // is not run twice.
      called_ = true;
      callback_();
    }
  }

 private:
  std::function<void()> callback_;
  bool called_ = false;
};

// Offsets a vector value from the value it had when the tween started, and ends back on it.
class OffsetTween : public TweenCore {
 public:
  OffsetTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter)
      : getter_(std::move(getter)), setter_(std::move(setter)) {}

 protected:
  virtual glm::vec3 Offset(float progress) const = 0;
  void Startup() override { base_ = getter_(); }
  void Render(double, double to, int, bool) override {
    const float progress = duration > 0.0f ? static_cast<float>(to / duration) : 1.0f;
    // At the end the stored base is set exactly, so no rounding remainder stays on the value; a
    // zero duration goes straight there.
    setter_(progress >= 1.0f ? base_ : base_ + Offset(progress));
  }

 private:
  std::function<glm::vec3()> getter_;
  std::function<void(const glm::vec3&)> setter_;
  glm::vec3 base_{0.0f};
};

// Swings out and back, each swing half a sine wave and its base size smaller than the last. Every
// second swing goes the other way, weakened by the elasticity; at elasticity 0 those swings stand
// still.
class PunchTween : public OffsetTween {
 public:
  PunchTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
             const glm::vec3& punch, int vibrato, float elasticity)
      : OffsetTween(std::move(getter), std::move(setter)),
        punch_(punch),
        swings_(std::max(vibrato, 1)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

 protected:
  glm::vec3 Offset(float progress) const override {
    const float phase = progress * static_cast<float>(swings_);
    // Rounding can lift phase to swings_ just before the end; the clamp keeps it in the last
    // swing.
    const int swing = std::min(static_cast<int>(phase), swings_ - 1);
    const float size = 1.0f - static_cast<float>(swing) / static_cast<float>(swings_);
    const float side = swing % 2 == 0 ? 1.0f : -elasticity_;
    // With 4 swings, elasticity 0.5 and progress 0.375, phase is 1.5 and swing is 1: size 0.75,
    // side -0.5 and sine 1 give -0.375 of the punch.
    return punch_ * (size * side * std::abs(std::sin(PI * phase)));
  }

 private:
  glm::vec3 punch_;
  int swings_;
  float elasticity_;
};

// Draws all its points in the constructor, and Offset then only interpolates between them, so the
// value for a given progress does not depend on the frame rate.
class ShakeTween : public OffsetTween {
 public:
  ShakeTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, float duration,
             const glm::vec3& strength, int vibrato, float randomness, bool fadeOut)
      : OffsetTween(std::move(getter), std::move(setter)) {
    // Uses the duration parameter, since Tween::Add fills in the field of that name only after
    // construction. A vibrato of 10 over 0.5 s gives 5 steps; at least one is kept.
    const int steps = std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    points_.reserve(static_cast<size_t>(steps) + 1);
    float angle = Next() * 2.0f * PI;
    const float spread = std::clamp(randomness, 0.0f, 180.0f) * PI / 180.0f;
    for (int i = 0; i < steps; ++i) {
      // With 5 steps and fadeOut, the sizes run 1, 0.8, 0.6, 0.4, 0.2.
      const float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
      const float tilt = (Next() * 2.0f - 1.0f) * spread;
      const glm::vec3 direction(std::cos(angle), std::sin(angle), std::sin(angle + tilt));
      points_.push_back(direction * strength * size);
      angle += PI + (Next() * 2.0f - 1.0f) * spread;  // roughly the other way each time
    }
    // This extra entry makes size() - 1 the step count and keeps size() at 2 or more, so size() -
    // 2 in Offset cannot wrap below zero.
    points_.push_back(glm::vec3(0.0f));
  }

 protected:
  glm::vec3 Offset(float progress) const override {
    const float position = progress * static_cast<float>(points_.size() - 1);
    const size_t index = std::min(static_cast<size_t>(position), points_.size() - 2);
    const float t = position - static_cast<float>(index);
    // The shake starts from rest and moves between its points.
    const glm::vec3 from = index == 0 ? glm::vec3(0.0f) : points_[index - 1];
    // With 5 steps, progress 0.5 gives position 2.5: index 2 and t 0.5, halfway from points_[1] to
    // points_[2].
    const glm::vec3 to = index == 0 ? points_[0] : points_[index];
    return from + (to - from) * t;
  }

 private:
  // Own generator (xorshift32): shakes leave the game's random sequence alone and repeat run to run.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits over 2^24 give a value from 0 up to but not including 1, held exactly by a
    // float.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  // The seed must not be zero, because a zero state would stay zero through the shifts in Next.
  uint32_t state_ = 0x9E3779B9u;
  std::vector<glm::vec3> points_;
};

// The closure keeps a reference, so the Transform must outlive the tween; setting its object as
// the target lets KillTarget end the tween with it.
std::function<glm::vec3()> EulerGetter(Transform& t, bool local) {
  return [&t, local] { return local ? t.LocalEulerAngles() : t.EulerAngles(); };
}

std::function<void(const glm::vec3&)> EulerSetter(Transform& t, bool local) {
  return [&t, local](const glm::vec3& v) { local ? t.SetLocalEulerAngles(v) : t.SetEulerAngles(v); };
}

Tween RotateTween(Transform& transform, const glm::vec3& endDegrees, float duration, RotateMode mode, bool local) {
  // Interpolates the angles as plain numbers, so 0 to 720 makes two full turns; as quaternions
  // both ends would be the same orientation and the turns would be lost.
  if (mode == RotateMode::FAST_BEYOND_360) {
    return Tween::To<glm::vec3>(EulerGetter(transform, local), EulerSetter(transform, local), endDegrees, duration)
        .SetTarget(&transform.GetGameObject());
  }
  std::function<glm::quat()> get = [&transform, local] {
    return local ? transform.LocalRotation() : transform.Rotation();
  };
  std::function<void(const glm::quat&)> set = [&transform, local](const glm::quat& q) {
    local ? transform.SetLocalRotation(q) : transform.SetRotation(q);
  };
  return Tween::To<glm::quat>(get, set, Rotation::FromEuler(endDegrees), duration)
      .SetTarget(&transform.GetGameObject());
}

// Where a failing tween came from, for the log.
std::string Describe(const TweenCore& tween) {
  return tween.target ? "tween of '" + tween.target->Name() + "'" : std::string("tween");
}

}  // namespace

Tween& Tween::From() {
  if (auto core = core_.lock()) {
    if (!core->MakeFrom()) throw std::logic_error("Tween::From works on value tweens only");
    core->ApplyFrom();
  }
  return *this;
}

Tween Tween::Add(std::shared_ptr<TweenCore> core, float duration) {
  core->duration = std::max(duration, 0.0f);
  // Taken before the move below, which empties core. The manager holds the tween; the handle does
  // not keep it alive.
  std::weak_ptr<TweenCore> handle = core;
  Scene::Current().Tweens().Add(std::move(core));
  return Tween(handle);
}

Tween Tween::Move(Transform& transform, const glm::vec3& end, float duration) {
  return To<glm::vec3>([&transform] { return transform.Position(); },
                       [&transform](const glm::vec3& v) { transform.SetPosition(v); }, end, duration)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::MoveLocal(Transform& transform, const glm::vec3& end, float duration) {
  return To<glm::vec3>([&transform] { return transform.LocalPosition(); },
                       [&transform](const glm::vec3& v) { transform.SetLocalPosition(v); }, end, duration)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::Scale(Transform& transform, const glm::vec3& end, float duration) {
  return To<glm::vec3>([&transform] { return transform.LocalScale(); },
                       [&transform](const glm::vec3& v) { transform.SetLocalScale(v); }, end, duration)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, glm::vec3(end), duration);
}

Tween Tween::Rotate(Transform& transform, const glm::vec3& endDegrees, float duration, RotateMode mode) {
  return RotateTween(transform, endDegrees, duration, mode, false);
}

Tween Tween::RotateLocal(Transform& transform, const glm::vec3& endDegrees, float duration, RotateMode mode) {
  return RotateTween(transform, endDegrees, duration, mode, true);
}

Tween Tween::RotateLocal(Transform& transform, const glm::quat& end, float duration) {
  return To<glm::quat>([&transform] { return transform.LocalRotation(); },
                       [&transform](const glm::quat& q) { transform.SetLocalRotation(q); }, end, duration)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::Punch(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                   const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  // The target is left to the caller. Tween::Kill finds an object's tweens by it, so the Transform
  // versions below set it.
  return Add(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, vibrato, elasticity),
             duration);
}

Tween Tween::Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                   float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
  return Add(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                          randomness, fadeOut),
             duration);
}

Tween Tween::PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                           float elasticity) {
  return Punch([&transform] { return transform.LocalPosition(); },
               [&transform](const glm::vec3& v) { transform.SetLocalPosition(v); }, punch, duration, vibrato,
               elasticity)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                        float elasticity) {
  return Punch([&transform] { return transform.LocalScale(); },
               [&transform](const glm::vec3& v) { transform.SetLocalScale(v); }, punch, duration, vibrato,
               elasticity)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::PunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration, int vibrato,
                           float elasticity) {
  return Punch(EulerGetter(transform, true), EulerSetter(transform, true), punchDegrees, duration, vibrato,
               elasticity)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                           float randomness, bool fadeOut) {
  return Shake([&transform] { return transform.LocalPosition(); },
               [&transform](const glm::vec3& v) { transform.SetLocalPosition(v); }, duration, strength, vibrato,
               randomness, fadeOut)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::ShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees, int vibrato,
                           float randomness, bool fadeOut) {
  return Shake(EulerGetter(transform, true), EulerSetter(transform, true), duration, strengthDegrees, vibrato,
               randomness, fadeOut)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                        float randomness, bool fadeOut) {
  return Shake([&transform] { return transform.LocalScale(); },
               [&transform](const glm::vec3& v) { transform.SetLocalScale(v); }, duration, strength, vibrato,
               randomness, fadeOut)
      .SetTarget(&transform.GetGameObject());
}

Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
  // A duration of zero puts the whole wait into the delay. An unscaled call keeps counting while
  // game time is frozen.
  return Add(std::make_shared<CallTween>(std::move(callback)), 0.0f).SetDelay(delay).SetUnscaled(unscaled);
}

int Tween::Kill(const GameObject& target, bool complete) { return Scene::Current().Tweens().KillTarget(target, complete); }

void Tween::KillAll(bool complete) { Scene::Current().Tweens().KillAll(complete); }

int Tween::ActiveCount() { return Scene::Current().Tweens().Count(); }

WaitUntil WaitForCompletion(const Tween& tween) {
  // The lambda holds its own copy of the handle. Testing IsActive as well ends the wait for a
  // tween that stops without completing.
  return WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) { tweens_.push_back(std::move(core)); }

void TweenManager::Step() {
  stepping_ = true;
  const size_t count = tweens_.size();  // tweens made by callbacks start next frame
  for (size_t i = 0; i < count; ++i) {
    // Looked up by index each round, since a callback may add tweens and make the vector
    // reallocate; the pointer stays good because the tween itself does not move.
    TweenCore* tween = tweens_[i].get();
    if (tween->killed || tween->nested) continue;
    try {
      tween->Advance(tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    } catch (const std::exception& error) {
      Log::Exception(error, Describe(*tween));
      // Flagged so that a failing tween is dropped in Compact rather than throwing again each
      // frame; the others still advance.
      tween->killed = true;
    } catch (...) {
      Log::UnknownException(Describe(*tween));
      tween->killed = true;
    }
  }
  // Removal waits until here, as erasing during the loop would shift indexes and could free the
  // tween being advanced.
  stepping_ = false;
  Compact();
}

void TweenManager::Compact() {
  // Erasing a nested tween only gives up the manager's share of it, so whatever nests it must hold
  // its own.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

// Returns the number of top-level tweens killed; targets inside other tweens are left to
// KillTargetInside and not counted.
int TweenManager::KillTarget(const GameObject& target, bool complete) {
  int killed = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* tween = tweens_[i].get();
    if (tween->killed || tween->nested) continue;
    if (tween->target == &target) {
      tween->Kill(complete);
      ++killed;
    } else {
      tween->KillTargetInside(target);
    }
  }
  // When called from a callback during Step, killed tweens stay in the list and Step compacts at
  // its end.
  if (!stepping_) Compact();
  return killed;
}

void TweenManager::KillAll(bool complete) {
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* tween = tweens_[i].get();
    if (!tween->nested) tween->Kill(complete);
  }
  if (!stepping_) Compact();
}

int TweenManager::Count() const {
  // Skips killed tweens still waiting for Compact, so the count is right even in the middle of a
  // step.
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return !t->killed && !t->nested; }));
}

}  // namespace engine
