#include "engine/core/TweenSequence.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// A timeline of child tweens and callbacks, played as one tween.
class SequenceCore : public TweenCore {
 public:
  struct Item {
    double start = 0.0;
    std::shared_ptr<TweenCore> tween;  // empty for a callback
    std::function<void()> callback;
    double Length() const { return tween ? tween->FullDuration() : 0.0; }
  };

  void Place(double start, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    if (tween) {
      if (tween.get() == this) throw std::logic_error("A sequence cannot contain itself");
      if (tween->nested) throw std::logic_error("A tween can be put into one sequence only");
      if (tween->elapsed > 0.0 || tween->complete) {
        throw std::logic_error("A tween that has run cannot be put into a sequence");
      }
      tween->nested = true;
      // Inside a timeline a tween's delay is a gap before it, and endless loops play once.
      start += tween->delay;
      tween->delay = 0.0f;
      if (tween->loops < 0) tween->loops = 1;
    }
    Item item{std::max(start, 0.0), std::move(tween), std::move(callback)};
    lastStart_ = item.start;
    duration = static_cast<float>(std::max<double>(duration, item.start + item.Length()));
    items_.push_back(std::move(item));
  }

  // A pause at the end; a Join right after it starts with the pause.
  void AddInterval(double seconds) {
    lastStart_ = duration;
    duration = static_cast<float>(duration + seconds);
  }

  void ShiftAll(double by) {
    for (Item& item : items_) item.start += by;
    duration = static_cast<float>(duration + by);
  }

  double End() const { return duration; }
  double LastStart() const { return lastStart_; }

  void KillTargetInside(const GameObject& target) override {
    for (Item& item : items_) {
      if (!item.tween || item.tween->killed) continue;
      if (item.tween->target == &target) {
        item.tween->Kill(false);
      } else {
        item.tween->KillTargetInside(target);
      }
    }
  }

 protected:
  void Render(double from, double to, int loop, bool loopBegins) override {
    if (loopBegins && loop > 0 && loopType == LoopType::RESTART) Rewind();
    // Backwards (yoyo), later items are undone first.
    if (to >= from) {
      for (Item& item : items_) RenderItem(item, from, to, loopBegins);
    } else {
      for (auto item = items_.rbegin(); item != items_.rend(); ++item) RenderItem(*item, from, to, loopBegins);
    }
  }

 private:
  // A restarting loop puts every child back to its start, last first, so shared values read as at
  // the very beginning.
  void Rewind() {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
      if (item->tween && item->tween->started && !item->tween->killed) item->tween->GotoElapsed(0.0);
    }
  }

  static void Show(Item& item, double local) {
    TweenCore& tween = *item.tween;
    const bool wasDone = tween.elapsed >= tween.FullDuration();
    tween.EnsureStarted();
    tween.GotoElapsed(local);
    if (tween.onUpdate) tween.onUpdate();
    if (!wasDone && tween.elapsed >= tween.FullDuration() && tween.onComplete) tween.onComplete();
  }

  // Shows one item for a playhead move from `from` to `to` (either way): a callback fires when the
  // move passes its time (or starts on it at the beginning of a loop), a tween whose span the move
  // touches is shown at the matching position.
  static void RenderItem(Item& item, double from, double to, bool loopBegins) {
    const bool forward = to >= from;
    if (!item.tween) {
      const bool reached = forward ? item.start <= to : item.start >= to;
      const bool passed = forward ? item.start > from : item.start < from;
      if (reached && (passed || (loopBegins && item.start == from)) && item.callback) item.callback();
      return;
    }
    if (item.tween->killed) return;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    if (item.start > high || item.start + item.Length() < low) return;
    Show(item, std::clamp(to - item.start, 0.0, item.Length()));
  }

  std::vector<Item> items_;
  double lastStart_ = 0.0;
};

SequenceCore* AsSequence(const std::weak_ptr<TweenCore>& core) {
  return static_cast<SequenceCore*>(core.lock().get());
}

}  // namespace

TweenSequence TweenSequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  std::weak_ptr<TweenCore> handle = core;
  Scene::Current().Tweens().Add(std::move(core));
  return TweenSequence(handle);
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
  if (SequenceCore* sequence = AsSequence(core_)) sequence->Place(sequence->End(), tween.Core(), nullptr);
  return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
  if (SequenceCore* sequence = AsSequence(core_)) sequence->Place(sequence->LastStart(), tween.Core(), nullptr);
  return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, const Tween& tween) {
  if (SequenceCore* sequence = AsSequence(core_)) sequence->Place(atTime, tween.Core(), nullptr);
  return *this;
}

TweenSequence& TweenSequence::Prepend(const Tween& tween) {
  SequenceCore* sequence = AsSequence(core_);
  auto child = tween.Core();
  if (!sequence || !child) return *this;
  sequence->ShiftAll(child->delay + child->FullDuration());
  sequence->Place(0.0, child, nullptr);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (SequenceCore* sequence = AsSequence(core_)) sequence->AddInterval(std::max(seconds, 0.0f));
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
  if (SequenceCore* sequence = AsSequence(core_)) sequence->ShiftAll(std::max(seconds, 0.0f));
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* sequence = AsSequence(core_)) sequence->Place(sequence->End(), nullptr, std::move(callback));
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (SequenceCore* sequence = AsSequence(core_)) sequence->Place(atTime, nullptr, std::move(callback));
  return *this;
}

}  // namespace engine
