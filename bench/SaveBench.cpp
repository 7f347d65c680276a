// Saving and coming back with a building of 10,000 floors: the main thread's part of a save (the
// snapshot) and the worker's (encoding, writing, checking, installing), loading the save and
// redrawing its last floors until the first frame is done, and building 24 hours of time away.
#include <filesystem>
#include <iostream>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/construction/Sequence.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/PersistentManager.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"

namespace {

constexpr int FLOORS = 10000;
const std::filesystem::path FOLDER = std::filesystem::temp_directory_path() / "bs-save-bench";

// The whole game, headless, opened on the save in FOLDER: building it and running its first frame
// loads the save and redraws the building.
struct Game {
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<engine::Application> application = std::make_unique<engine::Application>(*scene);

    Game() {
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
        app::GameScene::Build(*scene, app::CommandLine{});
        application->RunFrame(1.0 / 30.0);
    }
    ~Game() {
        game::Controller::levels->WaitForSaves();
        application.reset();
        scene.reset();
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
    }
};

// A save of FLOORS floors of type 0, with five more queued.
game::SettingsV2 BigSave() {
    game::SettingsV2 settings;
    settings.tutorialSteps = 4;
    {
        Game empty;
        game::ResourcesController& data = *game::Controller::resources;
        game::LocationSettings earth = game::GameController::CreateEmptyLocation(0);
        for (int i = 0; i < FLOORS; ++i) {
            earth.floorsHistory.emplace_back(i == 0 ? "hall" : data.GetRandomLayoutForType(0),
                                             data.GetRandomPaletteNameForTier(0), (i % 4) * 90, i % 3 == 0,
                                             i % 5 == 0, 0, 0);
        }
        earth.nextFloors.assign(5, 0);
        settings.locations.push_back(earth);
    }
    return settings;
}

void Prepare() {
    std::filesystem::remove_all(FOLDER);
    std::filesystem::create_directories(FOLDER);
    engine::DataPath::SetOverride(FOLDER);
    game::PersistentManager::Save(BigSave());
}

void SaveOnTheMainThread(benchmark::State& state) {
    Game game;
    game::LevelsController& levels = *game::Controller::levels;
    for (auto _ : state) {
        levels.SaveAll();
        state.PauseTiming();
        levels.WaitForSaves();
        engine::MainThreadQueue::Main().RunPending();
        state.ResumeTiming();
    }
    state.counters["floors"] = static_cast<double>(game::Controller::sequence->floorsHistory.size());
}

void SaveOnTheWorker(benchmark::State& state) {
    game::SettingsV2 settings = game::PersistentManager::Load().value();
    for (auto _ : state) benchmark::DoNotOptimize(game::PersistentManager::Save(settings));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(game::PersistentManager::SavingPath()));
}

void LoadAndRedrawUntilTheFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        state.PauseTiming();
        benchmark::DoNotOptimize(game::Controller::levels->levelsCount);
        state.ResumeTiming();
    }
}

void TwentyFourHoursAway(benchmark::State& state) {
    Game game;
    game::LevelsController& levels = *game::Controller::levels;
    int floors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (levels.levels.Count() < 5) levels.levels.Put(0);
        levels.offlineOffer.reset();
        int before = levels.levelsCount;
        state.ResumeTiming();
        levels.AddFloorsInPause(24 * 3600, true);
        floors = levels.levelsCount - before;
    }
    state.counters["floors_built"] = floors;
}

}  // namespace

// Targets: under 5 ms on the main thread and under 20 ms on the worker for 10,000 floors; under
// 300 ms from opening the game to its first frame; under 100 ms for a day away.
BENCHMARK(SaveOnTheMainThread)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOnTheWorker)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndRedrawUntilTheFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TwentyFourHoursAway)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    Prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::DataPath::SetOverride({});
    std::filesystem::remove_all(FOLDER);
    return 0;
}
