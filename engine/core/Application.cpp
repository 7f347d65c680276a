/*
 * Drives a scene frame by frame and keeps what surrounds it: the hooks, the scripted touches and
 * the pause and quit flags. The other run methods repeat RunFrame and differ in when they stop.
 * They look at the quit flag between frames, so a frame in which Quit is called still runs to its
 * end.
 */
#include "engine/core/Application.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

Application::Application(Scene& scene) : scene_(&scene) {
  Time::Reset();
  Input::Reset();
}

Application::~Application() = default;

void Application::RunFrame(double realDelta) {
  // 1. platform events, clocks, input
  if (pollHook_) pollHook_();
  // The frame number has to advance before the lookup, because scripted touches are filed under
  // the number of the frame now starting.
  Time::BeginFrame(realDelta);
  if (auto scripted = scriptedTouches_.find(Time::FrameCount()); scripted != scriptedTouches_.end()) {
    for (const Touch& touch : scripted->second) Input::QueueTouch(touch);
    scriptedTouches_.erase(scripted);
  }
  Input::BeginFrame();
  // 2. closures posted from other threads
  MainThreadQueue::Main().RunPending();
  // 3. to 6.
  scene_->RunStartAndUpdate();
  scene_->RunRoutines();
  scene_->RunTweens();
  scene_->RunLateUpdate();
  // 7. draw, then free what was destroyed during the frame
  if (renderHook_) renderHook_();
  // Freeing comes last so that objects destroyed in this frame still exist while the render hook
  // runs.
  scene_->FreeDestroyed();
}

void Application::RunFrames(int count, double delta) {
  for (int i = 0; i < count && !quitting_; ++i) RunFrame(delta);
}

int Application::RunSeconds(double seconds, double delta) {
  // A delta of zero or less would never cover the span, and the loop would not end.
  if (delta <= 0.0) return 0;
  // Ten steps of 0.1 add up to just under 1.0 in a double, so without the tolerance one second
  // would take eleven frames.
  int frames = 0;
  // Whole frames until the real time covered reaches the span (a tolerance absorbs rounding).
  for (double covered = 0.0; covered < seconds - 1e-9 && !quitting_; covered += delta) {
    RunFrame(delta);
    ++frames;
  }
  return frames;
}

void Application::RunFrames(const std::vector<double>& deltas) {
  for (double delta : deltas) {
    if (quitting_) break;
    RunFrame(delta);
  }
}

bool Application::RunUntil(const std::function<bool()>& done, int maxFrames, double delta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (quitting_ || done()) return true;
    RunFrame(delta);
  }
  // Asked once more after the last frame, so a condition met by that frame still counts.
  return quitting_ || done();
}

void Application::ScriptTouch(int64_t frame, const Touch& touch) { scriptedTouches_[frame].push_back(touch); }

void Application::ScriptTouch(const Touch& touch) { ScriptTouch(Time::FrameCount() + 1, touch); }

void Application::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  Time::SetPaused(paused);
  scene_->SendApplicationPause(paused);
}

void Application::Quit() {
  if (quitting_) return;
  // Set before the hooks run, so a component calling Quit from OnApplicationQuit returns at once
  // and does not recurse.
  quitting_ = true;
  scene_->SendApplicationQuit();
}

}  // namespace engine
