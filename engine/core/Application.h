#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

class Scene;

// The frame loop. Each RunFrame performs, in this order:
//   1. the poll hook runs (the platform's events: input, window, lifecycle), time advances, and
//      input builds the frame's touches (scripted touches for this frame included)
//   2. the main-thread queue runs the closures posted to it
//   3. Start for components enabled since the last frame, then Update, in creation order
//   4. routines whose wait has ended resume, in start order
//   5. tweens advance
//   6. LateUpdate
//   7. the render hook runs, then objects destroyed during the frame are freed
// The same loop runs headless in tests (no hooks, scripted touches, fixed steps) and under the real
// platform, which sets the two hooks and calls RunFrame with the measured real time.
class Application {
 public:
  // Runs the given scene; the clocks and input start afresh (frame 0, time 0, no touches).
  explicit Application(Scene& scene);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Scene& GetScene() const { return *scene_; }

  // Called in step 1 to read platform events into Input and report pause, resume and quit.
  void SetPollHook(std::function<void()> hook) { pollHook_ = std::move(hook); }
  // Called in step 7 to draw the frame.
  void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

  // Runs one frame that took realDelta seconds of real time.
  void RunFrame(double realDelta);
  // Runs frames of a fixed length.
  void RunFrames(int count, double delta);
  // Runs fixed-length frames until at least the given real time has passed; returns the frame count.
  int RunSeconds(double seconds, double delta);
  // Runs one frame per given real length (a variable frame rate).
  void RunFrames(const std::vector<double>& deltas);
  // Runs frames until the quit flag is set or the predicate holds; returns false when maxFrames ran out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames, double delta);

  // Feeds a touch into the input of a frame (a frame number as Time::FrameCount counts them).
  void ScriptTouch(int64_t frame, const Touch& touch);
  // Feeds a touch into the next frame.
  void ScriptTouch(const Touch& touch);

  // The application went to the background or came back: game time freezes or runs again, and
  // every active component hears OnApplicationPause. Repeated calls with the same value do nothing.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  // Sends OnApplicationQuit once and sets the quit flag, which ends RunUntil.
  void Quit();
  bool IsQuitting() const { return quitting_; }

 private:
  Scene* scene_;
  std::function<void()> pollHook_;
  std::function<void()> renderHook_;
  std::map<int64_t, std::vector<Touch>> scriptedTouches_;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace engine
