// One frame of the engine's loop under load: many updating components, running tweens and waiting
// routines. Each reports the time per item (components, tweens or routines) of a whole frame.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The update is a bare increment, so the frame time is mostly the loop's own cost of reaching each
// component. The routine benchmarks also use one as the owner of their routines.
class Ticker : public engine::Component {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

// One wait spans 60 million frames at 1/60 s each, so the routine stays pending throughout a
// measurement; the endless loop keeps it from ever finishing.
engine::Routine WaitLong() {
  for (;;) co_await engine::WaitForSeconds(1.0e6f);
}

void BM_FrameWithActiveComponents(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Scene scene;
  engine::Application app(scene);
  for (int i = 0; i < count; ++i) scene.CreateObject("ticker")->AddComponent<Ticker>();
  app.RunFrame(FRAME);  // every Start runs in the first frame
  for (auto _ : state) app.RunFrame(FRAME);
  // Counts one item per component per frame: 100 iterations over 10000 components give 1000000
  // items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningTweens(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Scene scene;
  engine::Application app(scene);
  // Sized once and never resized, because each tween keeps a pointer to its element and a
  // reallocation would leave it dangling.
  std::vector<float> values(static_cast<size_t>(count), 0.0f);
  for (float& value : values) {
    // A single pass of 0.5 s ends after 30 frames; repeating back and forth keeps the tweens
    // running however many frames are timed.
    engine::Tween::To(&value, 1.0f, 0.5f).SetEase(engine::Ease::OUT_BACK).SetLoops(-1, engine::LoopType::YOYO);
  }
  for (auto _ : state) app.RunFrame(FRAME);
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Scene scene;
  engine::Application app(scene);
  auto* owner = scene.CreateObject("owner")->AddComponent<Ticker>();
  // One owner holds all the routines, so only a single component updates and the rest of the load
  // is the waiting.
  for (int i = 0; i < count; ++i) owner->StartRoutine(WaitLong());
  for (auto _ : state) app.RunFrame(FRAME);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRoutinesResumingEveryFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Scene scene;
  engine::Application app(scene);
  auto* owner = scene.CreateObject("owner")->AddComponent<Ticker>();
  // Captures nothing, which matters for a coroutine lambda: captures stay in the closure object,
  // not in the coroutine's frame.
  auto everyFrame = []() -> engine::Routine {
    for (;;) co_await engine::NextFrame();
  };
  for (int i = 0; i < count; ++i) owner->StartRoutine(everyFrame());
  // Here 1000 routines resume in each frame, where the waiting benchmark resumes none; the
  // difference shows the price of resuming.
  for (auto _ : state) app.RunFrame(FRAME);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRoutinesResumingEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
