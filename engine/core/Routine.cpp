/*
 * Runs coroutines step by step and keeps track of what each one waits for. Start takes the
 * coroutine frame over from a Routine, puts it in a state of its own and runs it to its first
 * wait. A co_await that suspends stores its wait and the innermost frame in that state; Step later
 * tests the wait and resumes that frame. A sub-routine that ends passes control straight to the
 * frame that awaited it. Stopping a routine in the middle of its own step only marks it, and its
 * frames are freed once it has suspended.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // A Routine is the sole owner of its frame until Release hands it to the runner, so the old
    // frame has to go before another is taken.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// A finished sub-routine hands control back to the routine that awaits it; a finished top-level
// routine returns to the runner.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  promise_type& promise = self.promise();
  if (promise.continuation) {
    // Without this, current would go on naming a frame that has finished.
    if (promise.state) promise.state->current = promise.continuation;
    return promise.continuation;
  }
  // The no-op handle ends the resume() call in Resume, where top.done() now holds.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  promise_type& promise = child.promise();
  // The child shares the state of the whole stack, so a wait at any depth is recorded in the same
  // place.
  promise.state = parent.promise().state;
  promise.continuation = parent;
  if (promise.state) promise.state->current = child;
  return child;
}

void Routine::Awaiter::await_resume() {
  // The sub-routine's exception comes out at the co_await of the awaiting routine, which may catch
  // it. Uncaught, it climbs level by level until Resume reports it.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::IsRunning() const { return runner_ && runner_->IsRunning(id_); }

void RoutineHandle::Stop() const {
  if (runner_) runner_->Stop(id_);
}

void RoutineWaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> self) {
  RoutineState* state = self.promise().state;
  if (!state) throw std::logic_error("A routine waited without being started");
  // Lets WaitEnded hold timed waits until a later frame. With GameTime at 10.0, a wait of 0.5
  // seconds gets until = 10.5.
  wait.frame = Time::FrameCount();
  if (wait.kind == RoutineWait::Kind::GAME_SECONDS) wait.until = Time::GameTime() + wait.seconds;
  if (wait.kind == RoutineWait::Kind::REAL_SECONDS) wait.until = Time::UnscaledTime() + wait.seconds;
  state->wait = std::move(wait);
  state->current = self;
}

NextFrame::NextFrame() { wait.kind = RoutineWait::Kind::NEXT_FRAME; }

WaitForSeconds::WaitForSeconds(float seconds) {
  wait.kind = RoutineWait::Kind::GAME_SECONDS;
  wait.seconds = seconds;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) {
  wait.kind = RoutineWait::Kind::REAL_SECONDS;
  wait.seconds = seconds;
}

WaitUntil::WaitUntil(std::function<bool()> condition) {
  wait.kind = RoutineWait::Kind::CONDITION;
  // An empty condition counts as met, so await_ready lets the routine go on without suspending.
  wait.condition = condition ? std::move(condition) : [] { return true; };
}

// An empty condition is passed on as empty, not negated, because calling an empty std::function
// throws.
WaitWhile::WaitWhile(std::function<bool()> condition)
    : WaitUntil(condition ? std::function<bool()>([c = std::move(condition)] { return !c(); }) : nullptr) {}

WaitUntilOrTimeout::WaitUntilOrTimeout(std::function<bool()> condition, float seconds) {
  wait.kind = RoutineWait::Kind::CONDITION_OR_SECONDS;
  // Here an empty condition never holds, which leaves only the time to end the wait.
  wait.condition = condition ? std::move(condition) : [] { return false; };
  wait.seconds = seconds;
}

bool WaitUntilOrTimeout::await_ready() {
  if (wait.condition()) {
    met = true;
    return true;
  }
  // Reached with met still false, so a time of zero or less yields false without suspending.
  return wait.seconds <= 0.0;
}

void WaitUntilOrTimeout::await_suspend(std::coroutine_handle<Routine::promise_type> self) {
  // The frame in which the wait begins counts towards its time, as each later frame will.
  wait.elapsed = Time::DeltaTime();
  // Must be set before the base call moves wait into the state. The awaiter lives in the suspended
  // frame, so the pointer holds for as long as the wait does.
  wait.conditionMet = &met;
  RoutineWaitAwaiter::await_suspend(self);
}

WaitUntil WaitForRoutine(RoutineHandle handle) {
  return WaitUntil([handle] { return !handle.IsRunning(); });
}

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  // Enabled on an active object is enough, so Awake may start routines; OnDisable may not, as the
  // switch that turns a component off is thrown before its OnDisable runs.
  const bool active = owner.Enabled() && !owner.IsDestroyed() && owner.GetGameObject().ActiveInHierarchy();
  // A refused routine is freed unrun, together with the parameter that holds it.
  if (!active || !routine.Valid()) return {};
  // On the heap because promises point at it: the first step may start further routines and make
  // states_ reallocate.
  auto owned = std::make_unique<RoutineState>();
  RoutineState& state = *owned;
  state.id = nextId_++;
  state.owner = &owner;
  state.top = routine.Release();
  state.top.promise().state = &state;
  state.current = state.top;
  states_.push_back(std::move(owned));
  owner.routineCount_ += 1;
  Resume(state);
  return RoutineHandle(this, state.id);
}

bool RoutineRunner::WaitEnded(RoutineWait& wait) const {
  using Kind = RoutineWait::Kind;
  const bool laterFrame = Time::FrameCount() > wait.frame;
  switch (wait.kind) {
    case Kind::NONE: return true;
    case Kind::NEXT_FRAME: return laterFrame;
    case Kind::GAME_SECONDS: return laterFrame && Time::GameTime() >= wait.until;
    case Kind::REAL_SECONDS: return laterFrame && Time::UnscaledTime() >= wait.until;
    // No frame test here, so a plain condition can end its wait in the frame in which it began.
    case Kind::CONDITION: return wait.condition();
    case Kind::CONDITION_OR_SECONDS:
      if (!laterFrame) return false;
      if (wait.condition()) {
        if (wait.conditionMet) *wait.conditionMet = true;
        return true;
      }
      // The time is tested before this frame's share is added. For 0.1 seconds at 0.04 a frame,
      // elapsed begins at 0.04, the next two steps raise it to 0.08 and 0.12, and the third ends
      // the wait.
      if (wait.elapsed >= wait.seconds) return true;
      wait.elapsed += Time::DeltaTime();
      return false;
  }
  return true;
}

void RoutineRunner::Report(const RoutineState& state, std::exception_ptr error) const {
  const std::string where = "routine of " + state.owner->TypeName() + " on '" +
                            state.owner->GetGameObject().Name() + "'";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(e, where);
  } catch (...) {
    Log::UnknownException(where);
  }
}

void RoutineRunner::Resume(RoutineState& state) {
  state.running = true;
  state.wait = RoutineWait{};
  state.current.resume();
  // Must be off before Finish, which leaves the frames of a running state alone.
  state.running = false;
  if (state.top.done()) {
    if (state.top.promise().error) Report(state, state.top.promise().error);
    Finish(state);
  } else if (state.finished) {
    // Stopped from inside its own step: free it now that it has suspended.
    std::exchange(state.top, {}).destroy();
  }
}

void RoutineRunner::Finish(RoutineState& state) {
  // Keeps the owner's count right when a routine stops itself and then runs to its end in the same
  // step.
  if (!state.finished) {
    state.finished = true;
    state.owner->routineCount_ -= 1;
  }
  if (!state.running && state.top) std::exchange(state.top, {}).destroy();
}

void RoutineRunner::Step() {
  // Routines started during this pass have already had their first step and wait for the next
  // pass.
  const size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& state = *states_[i];
    if (state.finished || state.running) continue;
    bool ended = false;
    try {
      ended = WaitEnded(state.wait);
    } catch (...) {
      // A condition that throws here ends its routine: the exception is logged, not raised at the
      // co_await.
      Report(state, std::current_exception());
      Finish(state);
      continue;
    }
    if (ended) Resume(state);
  }
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->top; });
}

RoutineState* RoutineRunner::FindState(uint64_t id) const {
  // States stay in start order, so their ids ascend.
  auto found = std::lower_bound(states_.begin(), states_.end(), id,
                                [](const std::unique_ptr<RoutineState>& s, uint64_t key) { return s->id < key; });
  return found != states_.end() && (*found)->id == id ? found->get() : nullptr;
}

bool RoutineRunner::IsRunning(uint64_t id) const {
  const RoutineState* state = FindState(id);
  return state && !state->finished;
}

void RoutineRunner::Stop(uint64_t id) {
  if (RoutineState* state = FindState(id)) Finish(*state);
}

void RoutineRunner::StopAll(const Component& owner) {
  for (const auto& state : states_) {
    if (state->owner == &owner) Finish(*state);
  }
}

void RoutineRunner::Clear() {
  for (const auto& state : states_) Finish(*state);
  // A state whose step is still running keeps its frame and stays listed, as Resume needs it when
  // the step returns.
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return !s->top; });
}

int RoutineRunner::Count() const {
  return static_cast<int>(std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
