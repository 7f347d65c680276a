// A frame of the whole game on this machine's GL (a software rasteriser without a GPU), drawn into
// a hidden 540 x 960 window, on the first floor (the sea and the island fill the view) and at
// floor 650 (sea and islands far below, the planet with its clouds and haze, the Moon in the sky,
// the stars): once with the world's scenery and once with it switched off. The target: the
// scenery adds under 25 percent to the frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "bench/BenchScreen.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/AddToQueueSource.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// The scenery's objects, as the world composition names them.
constexpr const char* SCENERY[] = {"Ground", "Water", "PlanetSystem", "NextPlanet", "Asteroids", "Stars"};

void BM_GameFrame(benchmark::State& state) {
    const bool withScenery = state.range(0) != 0;
    const int floors = static_cast<int>(state.range(1));
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "brickspire-scenery-bench";
    std::filesystem::remove_all(data);
    engine::DataPath::SetOverride(data);
    BenchScreen screen;
    engine::HeadlessPlatform platform(screen.width, screen.height);
    engine::Platform::SetCurrent(&platform);
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    engine::AudioDevice::SetCurrent(audio.get());
    {
        engine::Scene scene;
        engine::Application application(scene);
        engine::SceneRenderer sceneRenderer;
        application.SetRenderHook([&] {
            engine::Canvas::RebuildAll(scene, screen.width, screen.height);
            sceneRenderer.Render(scene, *screen.renderer, screen.width, screen.height);
            screen.window->Swap();
        });
        app::CommandLine commandLine;
        app::GameScene::Build(scene, commandLine);
        game::LevelsController& levels = *game::Controller::levels;
        application.RunFrames(30, FRAME);
        // The ground floor begins with the first floor queued; the rest are built at once.
        levels.ClickAddToQueue(&levels.Type(0), nullptr, game::AddToQueueSource::FAST);
        for (int i = 0; i < 600 && levels.levelsCount < 2; ++i) application.RunFrame(FRAME);
        if (floors > levels.levelsCount) levels.AddFloors(floors - levels.levelsCount);
        application.RunFrames(240, FRAME);  // the camera rises to the top and settles
        if (!withScenery) {
            for (const char* name : SCENERY) {
                if (engine::GameObject* object = scene.Find(name)) object->SetActive(false);
            }
        }
        for (auto _ : state) application.RunFrame(FRAME);
        state.counters["floors"] = levels.levelsCount;
    }
    engine::AudioDevice::SetCurrent(nullptr);
    engine::Platform::SetCurrent(nullptr);
    engine::DataPath::SetOverride({});
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameFrame)
    ->ArgNames({"scenery", "floors"})
    ->ArgsProduct({{1, 0}, {1, 650}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
