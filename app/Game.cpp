/*
 * Runs one game from start to exit code. Process-wide settings come first, then the services,
 * scene, application and host are made; the host builds the scene through onReady, runs it and
 * hands back a report. The stop condition and the summary both read the level controller through
 * the static Controller::levels, which may be null. A std::exception thrown on the way becomes a
 * message on stderr and exit code 1.
 */
#include "app/Game.h"

#include <cstdio>
#include <exception>

#include "app/DesktopServices.h"
#include "app/GameScene.h"
#include "app/SceneHost.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/core/EmbeddedClock.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace app {
namespace {

void PrintSummary(const RunReport& report) {
    const game::LevelsController* levels = game::Controller::levels;
    // A run without game time divides by 1 instead of 0, so 12 blocks in 0 seconds print as 12.00
    // per second.
    double seconds = report.gameSeconds > 0 ? report.gameSeconds : 1;
    long blocks = levels ? levels->blocksLanded : 0;
    std::printf(
        "{\"floors\":%d,\"coins\":%.0f,\"blocks_landed\":%ld,\"blocks_per_second\":%.2f,"
        "\"game_seconds\":%.1f,\"frames\":%ld,\"frame_ms_median\":%.4f,\"frame_ms_p99\":%.4f}\n",
        levels ? levels->floorsFinished : 0, levels ? levels->points : 0.0, blocks, blocks / seconds,
        report.gameSeconds, report.frames, report.FramePercentile(0.5), report.FramePercentile(0.99));
}

}  // namespace

int RunGame(const CommandLine& commandLine) {
    try {
        if (!commandLine.resources.empty()) engine::Resources::SetRoot(commandLine.resources);
        if (commandLine.seed) engine::Random::Shared().Seed(*commandLine.seed);
        if (!commandLine.dataDir.empty()) engine::DataPath::SetOverride(commandLine.dataDir);
        game::EmbeddedClock::offsetSeconds = commandLine.clockOffset.value_or(0);
        // Made before the scene and freed after it: the scene's objects call the services to the end.
        DesktopServices services(commandLine);
        engine::Scene scene;
        engine::Application application(scene);
        SceneHost host(commandLine, "Brick Spire");
        host.onReady = [&](engine::Scene& s, engine::Application&) { GameScene::Build(s, commandLine); };
        if (commandLine.floors) {
            host.stopWhen = [&] {
                // Looked up at each call because the controller exists only once onReady has built
                // the scene; without one the run goes on.
                const game::LevelsController* levels = game::Controller::levels;
                return levels && levels->floorsFinished >= *commandLine.floors;
            };
        }
        RunReport report = host.Run(scene, application);
        // Must happen while the scene lives: the summary reads a component of one of its objects.
        if (commandLine.headless) PrintSummary(report);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brickspire: %s\n", error.what());
        return 1;
    }
}

}  // namespace app
