// A frame of the whole game on this machine's GL (a software rasteriser) while a bonus scene plays
// over the building, next to the same frames without it: the caged cat lifted onto the overlay
// with its card, glow and offer, drawn by the overlay camera into its picture over the dimmer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopServices.h"
#include "app/GameScene.h"
#include "app/SceneHost.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Scene.h"

namespace {

constexpr long FRAMES = 420;
constexpr long MEASURED_FROM = 240;  // the scene is up (it starts 2 s after the building stands)

// The median and p99 milliseconds of the frames from MEASURED_FROM on, of a fresh game in a hidden
// window, with or without the scene.
std::pair<double, double> Run(const std::string& bonus) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bonus_bench_" + bonus);
    std::filesystem::remove_all(folder);
    app::CommandLine commandLine;
    commandLine.frames = FRAMES;
    commandLine.bonus = bonus;
    commandLine.dataDir = folder.string();
    engine::DataPath::SetOverride(commandLine.dataDir);
    app::DesktopServices services(commandLine);
    engine::Scene scene;
    engine::Application application(scene);
    app::SceneHost host(commandLine, "bench");
    host.onReady = [&](engine::Scene& s, engine::Application&) { app::GameScene::Build(s, commandLine); };
    app::RunReport report = host.Run(scene, application);
    std::vector<double> measured(report.frameMilliseconds.begin() + MEASURED_FROM, report.frameMilliseconds.end());
    std::sort(measured.begin(), measured.end());
    std::filesystem::remove_all(folder);
    return {measured[measured.size() / 2], measured[measured.size() * 99 / 100]};
}

void BM_GameFrame(benchmark::State& state, const char* bonus) {
    std::pair<double, double> frame;
    for (auto _ : state) frame = Run(bonus);
    state.counters["median_ms"] = frame.first;
    state.counters["p99_ms"] = frame.second;
}
BENCHMARK_CAPTURE(BM_GameFrame, building, "")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameFrame, cat_scene, "cat")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
