// Frame cost of the real game on this machine's GL (a software rasteriser without a GPU) once the
// building is tall: the game plays headless to floor 28, then frames are drawn while it builds by
// itself, while the player holds the screen, and during a tap challenge that the player taps
// along. Reports per frame what the renderer did next to the time, so a mode that costs more
// shows why.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/scene/Bounce.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int FLOORS = 28;
constexpr int SETTLE_FRAMES = 60;
constexpr int TAP_EVERY = 8;  // frames from one finger change to the next: about four taps a second

enum class Play { BY_ITSELF, HOLDING, TAP_CHALLENGE };

// The whole game, built as its start builds it, on a new game in a folder of its own.
class TallGame {
public:
    TallGame() {
        std::filesystem::create_directories(dataDir);
        engine::DataPath::SetOverride(dataDir);
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
        engine::WindowConfig config;
        config.hidden = true;
        config.vsync = false;
        config.highDpi = false;
        window = engine::Window::Create(config);
        window->DrawableSize(width, height);
        gl = engine::CreateGlRenderer(*window);
        application.SetPollHook([this] { platform.PollEvents(application); });
        application.SetRenderHook([this] {
            engine::Canvas::RebuildAll(scene, width, height);
            sceneRenderer.Render(scene, drawing ? *gl : static_cast<engine::Renderer&>(null), width, height);
            if (drawing) gl->WaitForGpu();
            audio->Update(engine::Time::UnscaledDeltaTime());
        });
        app::CommandLine commandLine;
        commandLine.autoplay = true;
        commandLine.blocksPerClick = 8;
        app::GameScene::Build(scene, commandLine);
        while (Levels().floorsFinished < FLOORS) application.RunFrame(FRAME);
        // From here on the benchmark plays, one block a step as in a real game: the scripted player stops.
        engine::GameObject* player = scene.Find("Player");
        if (player) player->SetActive(false);
        game::Controller::mesh->SetBlockPerClickPermanent(1);
        game::Controller::mesh->UpdateSpeed();
        drawing = true;
    }
    ~TallGame() {
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::DataPath::SetOverride({});
        std::filesystem::remove_all(dataDir);
    }

    game::LevelsController& Levels() { return *game::Controller::levels; }

    // Keeps floors coming: a floor of the first type is queued whenever the queue runs dry.
    void KeepBuilding() {
        if (Levels().levels.Empty())
            Levels().ClickAddToQueue(&Levels().Type(0), nullptr, game::AddToQueueSource::FAST);
    }

    void Press(bool down) {
        glm::vec2 middle(width * 0.5f, height * 0.5f);
        if (down) {
            engine::Input::PointerDown(0, middle);
        } else {
            engine::Input::PointerUp(0, middle);
        }
        pressed = down;
    }

    void Begin(Play play) {
        if (pressed) Press(false);
        if (Levels().mode == game::GameMode::TAP) Levels().StopChallenge(true, 0.0f);
        if (play == Play::HOLDING) Press(true);
        frame = 0;
    }

    void Frame(Play play) {
        KeepBuilding();
        if (play == Play::TAP_CHALLENGE) {
            if (Levels().mode != game::GameMode::TAP) Levels().StartTapChallenge();
            if (++frame % TAP_EVERY == 0) Press(!pressed);
        }
        application.RunFrame(FRAME);
    }

    const engine::RenderStats& Stats() const { return gl->Stats(); }

    // Blocks still dropping in: settled furniture stays an object but has stopped.
    int Flying() const {
        int count = 0;
        for (const auto* pool :
             {&game::Controller::mesh->CubePool(), &game::Controller::mesh->CustomPool()}) {
            for (game::Bounce* block : pool->AsList())
                count += block->GetGameObject().ActiveSelf() && block->IsRunning();
        }
        return count;
    }

private:
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "brickspire_game_frame_bench";
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> gl;
    engine::NullRenderer null;
    engine::SceneRenderer sceneRenderer;
    engine::Scene scene;
    engine::Application application{scene};
    int width = 0;
    int height = 0;
    bool drawing = false;
    bool pressed = false;
    int frame = 0;
};

// CPU time of every thread of the process so far.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

TallGame& Game() {
    static TallGame game;
    return game;
}

void BM_TallBuildingFrame(benchmark::State& state) {
    auto play = static_cast<Play>(state.range(0));
    TallGame& game = Game();
    double cpuBefore = ProcessCpuMilliseconds();
    game.Begin(play);
    for (int i = 0; i < SETTLE_FRAMES; ++i) game.Frame(play);  // the view settles into the mode
    double drawCalls = 0, shadowDraws = 0, triangles = 0, textureUploads = 0, textureBytes = 0,
           meshUploads = 0;
    double fov = 0, flying = 0;
    for (auto _ : state) {
        game.Frame(play);
        const engine::RenderStats& stats = game.Stats();
        drawCalls += stats.drawCalls;
        shadowDraws += stats.shadowDrawCalls;
        triangles += double(stats.triangles);
        textureUploads += stats.textureUploads;
        textureBytes += double(stats.textureBytes);
        meshUploads += stats.meshUploads;
        if (engine::Camera* camera = engine::Camera::Main()) fov += camera->fieldOfView;
        flying += game.Flying();
    }
    double frames = double(state.iterations());
    // The software rasteriser draws on threads of its own: their time counts too.
    state.counters["process_cpu_ms"] = (ProcessCpuMilliseconds() - cpuBefore) / (frames + SETTLE_FRAMES);
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["shadow_draws"] = shadowDraws / frames;
    state.counters["triangles"] = triangles / frames;
    state.counters["texture_uploads"] = textureUploads / frames;
    state.counters["texture_bytes"] = textureBytes / frames;
    state.counters["mesh_uploads"] = meshUploads / frames;
    state.counters["field_of_view"] = fov / frames;
    state.counters["blocks_in_the_air"] = flying / frames;
    const char* labels[] = {"building by itself", "player holding", "tap challenge"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_TallBuildingFrame)
    ->Arg(int(Play::BY_ITSELF))
    ->Arg(int(Play::HOLDING))
    ->Arg(int(Play::TAP_CHALLENGE))
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
