#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class RoutineRunner;
struct RoutineState;

// A frame-stepped routine written as a C++20 coroutine:
//
//   engine::Routine Blink(Light& light) {
//     for (int i = 0; i < 3; ++i) {
//       light.on = !light.on;
//       co_await engine::WaitForSeconds(0.5f);
//     }
//     co_await FadeOut(light);  // runs a sub-routine to its end, then goes on
//   }
//   component.StartRoutine(Blink(light));
//
// A routine does nothing until it is started with Component::StartRoutine (or awaited by a running
// routine); its first step then runs at once, inside that call. Waits resume in the frame loop's
// routine step, in the order the routines were started. A routine belongs to its component and
// stops for good when the component is disabled, deactivated or destroyed.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;            // the running top-level routine this frame belongs to
    std::coroutine_handle<> continuation;     // the routine that awaits this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // True when the routine holds a coroutine that has not finished.
  bool Valid() const { return handle_ && !handle_.done(); }

  // Awaiting a routine runs it as a sub-routine: its first step runs at once and the awaiting
  // routine goes on in the step in which the sub-routine ends. An exception in it propagates.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// A started routine, for stopping it or asking whether it still runs. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return IsRunning(); }
  uint64_t Id() const { return id_; }

 private:
  friend class RoutineRunner;
  RoutineHandle(RoutineRunner* runner, uint64_t id) : runner_(runner), id_(id) {}
  RoutineRunner* runner_ = nullptr;
  uint64_t id_ = 0;
};

// What a suspended routine waits for. Filled by the awaitables below.
struct RoutineWait {
  enum class Kind { NONE, NEXT_FRAME, GAME_SECONDS, REAL_SECONDS, CONDITION, CONDITION_OR_SECONDS };
  Kind kind = Kind::NONE;
  int64_t frame = 0;                 // frame in which the wait began; it never ends in that frame
  double until = 0.0;                // end time on the matching clock
  double elapsed = 0.0;              // game seconds counted so far (condition or seconds)
  double seconds = 0.0;              // length of a condition-or-seconds wait
  std::function<bool()> condition;
  bool* conditionMet = nullptr;      // where a condition-or-seconds wait reports which one ended it
};

// Base of the awaitables: records the wait on the running routine.
struct RoutineWaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self);
  void await_resume() const noexcept {}
};

// Waits until the next frame's routine step.
struct NextFrame : RoutineWaitAwaiter {
  NextFrame();
};

// Waits for a number of game seconds (scaled, frozen while paused); at least until the next frame.
struct WaitForSeconds : RoutineWaitAwaiter {
  explicit WaitForSeconds(float seconds);
};

// Waits for a number of real seconds, ignoring time scale and pauses; at least until the next frame.
struct WaitForSecondsRealtime : RoutineWaitAwaiter {
  explicit WaitForSecondsRealtime(float seconds);
};

// Waits until a condition holds. It is tested at once (no wait when it already holds), then once in
// each frame's routine step.
struct WaitUntil : RoutineWaitAwaiter {
  explicit WaitUntil(std::function<bool()> condition);
  bool await_ready() const { return wait.condition(); }
};

// Waits while a condition holds: WaitUntil of its negation.
struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> condition);
};

// Waits until a condition holds or a number of game seconds has passed, whichever comes first. Both
// are tested at once, before any frame passes; then, in each frame's routine step, the frame's game
// time is added to the elapsed time and both are tested again. co_await yields true when the
// condition ended the wait.
struct WaitUntilOrTimeout : RoutineWaitAwaiter {
  WaitUntilOrTimeout(std::function<bool()> condition, float seconds);
  bool await_ready();
  void await_suspend(std::coroutine_handle<Routine::promise_type> self);
  bool await_resume() const noexcept { return met; }
  bool met = false;
};

// Waits until another started routine has ended (or was stopped).
WaitUntil WaitForRoutine(RoutineHandle handle);

// Running routine of a component: its coroutine stack and what its innermost frame waits for.
struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> current;  // innermost suspended frame, resumed when the wait ends
  RoutineWait wait;
  bool running = false;             // inside a step right now
  bool finished = false;            // ended or stopped; its frames are freed once it is not running
};

// Every started routine of a scene, in start order. The scene resumes them once per frame.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Starts a routine for an owner (see Component::StartRoutine).
  RoutineHandle Start(Component& owner, Routine routine);
  // Resumes every routine whose wait has ended, in start order.
  void Step();
  bool IsRunning(uint64_t id) const;
  void Stop(uint64_t id);
  // Stops every routine of an owner.
  void StopAll(const Component& owner);
  // Stops every routine.
  void Clear();
  // Routines still running, for tests and diagnostics.
  int Count() const;

 private:
  bool WaitEnded(RoutineWait& wait) const;
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Report(const RoutineState& state, std::exception_ptr error) const;
  RoutineState* FindState(uint64_t id) const;

  std::vector<std::unique_ptr<RoutineState>> states_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
