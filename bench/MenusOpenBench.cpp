// Opening the build menu and the upgrade menu in the whole game (real data, the real heads-up
// display, 1080 x 2340): the first frame with the menu open, from the button's press through the
// frame's updates, the canvas laid out and batched and the scene handed to the null renderer. The
// menus are closed again between runs, outside the timing; `first_open_cpu_ms` is the very first
// opening of the run, which also makes the build menu's rows.
//   BM_OpenBuildMenu     target: under 8 ms of CPU
//   BM_OpenUpgradesMenu  target: under 8 ms of CPU
// The floor types' pictures are drawn once, at start, by cameras that are gone the frame after:
// `pictures_ready` says they were, `cameras_added` counts the cameras an opening adds (none for
// the build menu; the upgrade menu's two turning blocks have their own, made once and reused).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Controller.h"
#include "game/ui/BuildMenu.h"
#include "game/ui/FloorPreviews.h"
#include "game/ui/HeadsUpDisplay.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 2340;

// The game as its start builds it, on a new game in a data folder of its own.
struct Game {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bench-menus-open";
    engine::HeadlessPlatform platform{WIDTH, HEIGHT};
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    engine::Scene scene;
    engine::Application application{scene};
    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer;
    game::HeadsUpDisplay* hud = nullptr;
    game::FloorPreviews* previews = nullptr;

    Game() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::DataPath::SetOverride(data);
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
        engine::Camera::SetScreenSize(WIDTH, HEIGHT);
        application.SetPollHook([this] { platform.PollEvents(application); });
        application.SetRenderHook([this] {
            engine::Canvas::RebuildAll(scene, WIDTH, HEIGHT);
            sceneRenderer.Render(scene, renderer, WIDTH, HEIGHT);
        });
        app::GameScene::Build(scene, app::CommandLine{});
        hud = dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui);
        previews = scene.FindObjectOfType<game::FloorPreviews>();
        for (int i = 0; i < 30; ++i) application.RunFrame(FRAME);  // the location opens, the pictures are drawn
    }
    ~Game() {
        application.SetRenderHook({});
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::DataPath::SetOverride({});
        std::filesystem::remove_all(data);
    }

    void Press(const std::string& path) { hud->Root().Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }
    void Frame() { application.RunFrame(FRAME); }
    size_t Cameras() const { return scene.FindObjectsOfType<engine::Camera>(true).size(); }
};

Game& TheGame() {
    static Game game;
    return game;
}

void Open(benchmark::State& state, const char* button, const char* panel, const char* close) {
    Game& game = TheGame();
    size_t cameras = game.Cameras();
    // The very first opening also makes the menu's rows or tabs.
    std::clock_t started = std::clock();
    game.Press(button);
    game.Frame();
    double firstOpen = 1000.0 * double(std::clock() - started) / CLOCKS_PER_SEC;
    game.Press(close);
    game.Frame();
    for (auto _ : state) {
        game.Press(button);
        game.Frame();
        state.PauseTiming();
        if (!game.hud->Root().Find(panel)->ActiveSelf()) {
            state.SkipWithError("the menu did not open");
            break;
        }
        game.Press(close);
        game.Frame();
        state.ResumeTiming();
    }
    state.counters["first_open_cpu_ms"] = firstOpen;
    state.counters["pictures_ready"] = game.previews && game.previews->IsRendered();
    state.counters["cameras_added"] = double(game.Cameras()) - double(cameras);
}

void BM_OpenBuildMenu(benchmark::State& state) { Open(state, "SafeArea/Bottom/Build", "BuildMenu", "BuildMenu/Panel/Close"); }
void BM_OpenUpgradesMenu(benchmark::State& state) { Open(state, "SafeArea/Bottom/Upgrades", "UpgradesMenu", "UpgradesMenu/Panel/Close"); }

BENCHMARK(BM_OpenBuildMenu)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_OpenUpgradesMenu)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
