// A frame of the game with its real heads-up display as a new game shows it (counters, resource row,
// ring, queue strip, height bar, bottom bar with the fast upgrade and the fast-build bar) with 30
// floating coin texts in flight and a reward burst flying to the coin counter, started again as
// the last one lands. One frame is the whole frame loop of the game: the level controller, the
// building, the interface's updates and tweens, the canvases laid out and batched.
//   BM_HudFrame     on the null renderer: the CPU cost of the whole frame (the interface's target:
//                   under 0.3 ms, which the whole frame meets on its own)
//   BM_HudFrameGl   on this machine's GL at 1080x2340: the draw calls of the interface's canvas
//                   (target: under 12)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "bench/BenchScreen.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Controller.h"
#include "game/ui/PullCoinType.h"
#include "game/ui/UIController.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 2340;
// A floating text lives about a second: one every other frame keeps 30 in flight.
constexpr int TEXT_EVERY = 2;
constexpr int BURST_EVERY = 90;  // frames: a burst lands in about 1.3 s

// A new game in a data folder of its own, built as the game's start builds it.
struct Game {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "brickspire-hud-bench";
    engine::HeadlessPlatform platform{WIDTH, HEIGHT};
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    engine::Scene scene;
    engine::Application application{scene};
    engine::Canvas* hud = nullptr;
    int frame = 0;

    Game() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::DataPath::SetOverride(data);
        engine::Random::Shared().Seed(3);
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
        app::GameScene::Build(scene, app::CommandLine());
        hud = scene.Find("HudCanvas")->GetComponent<engine::Canvas>();
    }
    ~Game() {
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::DataPath::SetOverride({});
        std::filesystem::remove_all(data);
    }

    // The coins of landing blocks rise over the middle of the screen; a burst starts as the last lands.
    void Feed() {
        game::UIController* ui = game::Controller::ui;
        if (frame % TEXT_EVERY == 0) {
            float x = WIDTH * (0.2f + 0.6f * float(frame % 37) / 37.0f);
            ui->ShowCointText({x, HEIGHT * 0.45f}, 17 + frame % 90);
        }
        if (frame % BURST_EVERY == 0) ui->PullCoins({WIDTH * 0.5f, HEIGHT * 0.5f}, nullptr, [] {}, game::PullCoinType::COIN);
        ++frame;
    }
    // Runs long enough for the texts and the first burst to be in flight.
    void WarmUp() {
        for (int i = 0; i < 120; ++i) {
            Feed();
            application.RunFrame(FRAME);
        }
    }
};

void BM_HudFrame(benchmark::State& state) {
    Game game;
    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer;
    game.application.SetRenderHook([&] {
        engine::Canvas::RebuildAll(game.scene, WIDTH, HEIGHT);
        sceneRenderer.Render(game.scene, renderer, WIDTH, HEIGHT);
    });
    game.WarmUp();
    for (auto _ : state) {
        game.Feed();
        game.application.RunFrame(FRAME);
    }
    state.counters["hud_draws"] = game.hud->DrawCount();
    state.counters["hud_pieces"] = game.hud->PieceCount();
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

void BM_HudFrameGl(benchmark::State& state) {
    BenchScreen screen(WIDTH, HEIGHT);
    Game game;
    engine::Renderer* renderer = screen.renderer.get();
    engine::SceneRenderer sceneRenderer;
    game.application.SetRenderHook([&] {
        engine::Canvas::RebuildAll(game.scene, screen.width, screen.height);
        sceneRenderer.Render(game.scene, *renderer, screen.width, screen.height);
        renderer->WaitForGpu();
    });
    game.WarmUp();
    for (auto _ : state) {
        game.Feed();
        game.application.RunFrame(FRAME);
    }
    state.counters["hud_draws"] = game.hud->DrawCount();
    state.counters["all_draw_calls"] = renderer->Stats().drawCalls;
}
BENCHMARK(BM_HudFrameGl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
