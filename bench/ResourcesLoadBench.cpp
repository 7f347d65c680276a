// Start-up data load: all game data through the loader (every palette, layout and block kind, the
// characters) plus the player's localization table, from the build's resource folder.
#include <filesystem>
#include <iostream>

#include <benchmark/benchmark.h>

#include "engine/core/Resources.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"

namespace {

bool ResourcesPresent() {
    for (const char* name : {"palettes", "layouts", "blocks", "characters", "Floors/Layouts/Binary/hall",
                             "Localizations/english"}) {
        if (!engine::Resources::Exists(name)) {
            std::cerr << "ResourcesLoadBench: resource '" << name << "' is missing under "
                      << engine::Resources::Root().string() << "; build the 'resources' target first\n";
            return false;
        }
    }
    return true;
}

void LoadAllGameData(benchmark::State& state) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    if (!ResourcesPresent()) {
        state.SkipWithError("game resources are missing");
        return;
    }
    std::size_t layouts = 0;
    for (auto _ : state) {
        game::Controller::localization = nullptr;
        game::Localization localization;
        game::ResourcesController resources;
        resources.localization = &localization;
        try {
            resources.Load();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        layouts = resources.floors.size();
        benchmark::DoNotOptimize(resources.blocks.size());
    }
    state.counters["layouts"] = static_cast<double>(layouts);
    game::Controller::localization = nullptr;
    game::Controller::resources = nullptr;
}

}  // namespace

// The whole load is meant to stay under 100 ms.
BENCHMARK(LoadAllGameData)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
