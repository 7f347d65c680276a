#pragma once

#include <functional>

#include "engine/core/Tween.h"

namespace engine {

// A handle to a sequence: tweens, pauses and callbacks placed on one timeline that plays, loops and
// is killed as one tween. A tween put into a sequence is driven by it alone; its delay becomes a gap
// before it and endless loops play once. The timeline itself runs linearly (each child keeps its
// own ease), and a restarting loop puts every child back to its start.
//
//   auto seq = engine::TweenSequence::Create();
//   seq.Append(Tween::RotateLocal(hand, {0, 0, 17}, 0.25f).SetEase(Ease::IN_SINE))
//      .Join(Tween::RotateLocal(shadow, {0, 0, 11}, 0.25f).SetEase(Ease::IN_SINE))
//      .AppendInterval(0.5f)
//      .SetLoops(-1);
class TweenSequence : public TweenSettings<TweenSequence> {
 public:
  TweenSequence() = default;

  // A new empty sequence in the current scene; it starts in the next tween step.
  static TweenSequence Create();

  // Adds a tween at the end of the timeline.
  TweenSequence& Append(const Tween& tween);
  // Adds a tween at the start of the last tween, callback or interval added, running alongside it.
  TweenSequence& Join(const Tween& tween);
  // Adds a tween at a time on the timeline (seconds from the start).
  TweenSequence& Insert(float atTime, const Tween& tween);
  // Adds a tween at the beginning, moving everything else later by its length.
  TweenSequence& Prepend(const Tween& tween);
  // Adds a pause at the end, or at the beginning.
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& PrependInterval(float seconds);
  // Adds a callback at the end of the timeline, or at a time on it.
  TweenSequence& AppendCallback(std::function<void()> callback);
  TweenSequence& InsertCallback(float atTime, std::function<void()> callback);

  // The sequence as a plain tween handle (to nest it in another sequence or keep it).
  Tween AsTween() const { return Tween(core_); }
  operator Tween() const { return AsTween(); }

 private:
  explicit TweenSequence(std::weak_ptr<TweenCore> core) : TweenSettings(std::move(core)) {}
};

}  // namespace engine
