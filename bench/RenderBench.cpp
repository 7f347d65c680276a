// Frame time of a building-sized scene on this machine's GL (a software rasteriser without a
// GPU): 40 baked floors of about 5,000 triangles each and 100 falling blocks, orbited by the
// camera. Reports draw calls, state changes and triangles per frame next to the time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

constexpr int FLOORS = 40;
constexpr int CUBES_PER_FLOOR = 500;  // five faces each: 5,000 triangles per floor
constexpr int FALLING = 100;
// Interior cubes stand at heights 0 to 2, so the tallest top is at 3 and stays below the next
// floor's base at 3.65.
constexpr float FLOOR_HEIGHT = 3.65f;

// Appends the five visible faces (no bottom) of a unit cube standing on `base`, darker below.
void AddCube(MeshData& data, glm::vec3 base, glm::vec2 tile) {
    for (CubeFace face : {CubeFace::NEG_Z, CubeFace::NEG_X, CubeFace::TOP, CubeFace::POS_Z, CubeFace::POS_X}) {
        Primitives::AppendCubeFace(data, face, base, glm::ivec2(tile), {0.5f, 0.5f, 1.0f, 1.0f});
    }
}

// A floor's shell: its outer wall ring, then cubes spread over the plate.
MeshData BakedFloor(int level) {
    MeshData data;
    int placed = 0;
    // `placed` carries on into the next loop, so the 116 ring cubes leave 384 for the interior.
    for (int i = 0; i < 29 * 4 && placed < CUBES_PER_FLOOR; ++i, ++placed) {
        // Each side takes 29 cells and stops one short of the next corner, which the next side
        // then starts on; the 30 x 30 ring closes with no corner placed twice.
        int side = i / 29, t = i % 29;
        glm::vec3 at = side == 0 ? glm::vec3(t, 0, 0) : side == 1 ? glm::vec3(29, 0, t)
                     : side == 2 ? glm::vec3(29 - t, 0, 29) : glm::vec3(0, 0, 29 - t);
        AddCube(data, at, {float(level % 8), 3});
    }
    for (int n = 0; placed < CUBES_PER_FLOOR; ++n, ++placed) {
        // 37 shares no factor with 784, so the cubes of one floor land on distinct cells, and
        // `level` shifts the pattern between floors. For level 1 and n = 30, 1121 % 784 = 337,
        // which gives x = 2, y = 1, z = 13.
        int cell = (n * 37 + level * 11) % (28 * 28);
        AddCube(data, glm::vec3(1 + cell % 28, float((n / 28) % 3), 1 + cell / 28), {float(n % 6), 1});
    }
    data.RecalculateNormals();
    return data;
}

// Generates the texture in code, so no image has to be loaded. Red and green step every 8 pixels
// and peak at 235 and 214, within a byte; blue alternates in an 8-pixel checkerboard.
std::shared_ptr<Texture> Atlas() {
    Image image(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            image.Set(x, y, {uint8_t(80 + (x / 8) * 5), uint8_t(90 + (y / 8) * 4), uint8_t(((x ^ y) & 8) ? 160 : 110), 255});
        }
    }
    return std::make_shared<Texture>(std::move(image), TextureFilter::NEAREST);
}

// Owns everything one run draws. Members are destroyed in reverse order, so the scene goes before
// the renderer and the renderer before its window; keep that order. `falling` and `camera` only
// point into objects the scene owns.
struct BuildingScene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Scene> scene;
    SceneRenderer sceneRenderer;
    std::vector<Transform*> falling;
    Transform* camera = nullptr;
    int width = 0;
    int height = 0;

    explicit BuildingScene(bool highQuality) {
        WindowConfig config;
        config.hidden = true;
        // Waiting for the display's refresh would otherwise be counted in the frame time.
        config.vsync = false;
        config.highDpi = false;
        window = Window::Create(config);
        window->DrawableSize(width, height);
        renderer = CreateGlRenderer(*window);
        scene = std::make_unique<Scene>();
        // These settings are global and outlast this object, so both qualities set the shadows
        // explicitly instead of inheriting the previous run's.
        RenderSettings::Main().shadows = highQuality ? ShadowQuality::HARD : ShadowQuality::NONE;
        RenderSettings::Main().fog = {true, {0.7f, 0.8f, 0.9f, 1}, 60.0f, 200.0f};

        auto main = std::make_shared<Material>(Shader::Find("Lit"), "main");
        main->SetTexture("_MainTex", Atlas());
        for (int level = 0; level < FLOORS; ++level) {
            GameObject* floor = scene->CreateObject("Level " + std::to_string(level));
            // Level 0 lies lowest, at -146, and level 39 at -3.65; -14.5 centres the 0 to 29 cell
            // positions on the origin.
            floor->GetTransform().SetPosition({-14.5f, -FLOOR_HEIGHT * (FLOORS - level), -14.5f});
            floor->AddComponent<MeshRenderer>(std::make_shared<Mesh>(BakedFloor(level)), main);
        }
        MeshData cubeData;
        AddCube(cubeData, {0, 0, 0}, {2, 0});
        cubeData.RecalculateNormals();
        // All falling blocks share this one mesh, whereas each floor gets a mesh of its own.
        auto cube = std::make_shared<Mesh>(cubeData, "cube");
        for (int i = 0; i < FALLING; ++i) {
            GameObject* block = scene->CreateObject("block");
            block->AddComponent<MeshRenderer>(cube, main);
            falling.push_back(&block->GetTransform());
        }
        GameObject* sun = scene->CreateObject("sun");
        sun->GetTransform().SetRotation(Rotation::FromEuler(50, -30, 0));
        sun->AddComponent<Light>();
        GameObject* eye = scene->CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        Camera* view = eye->AddComponent<Camera>();
        view->farClipPlane = 400.0f;
        if (highQuality) view->postEffect = std::make_shared<Material>(Shader::Find("PFX"), "PFX");
        camera = &eye->GetTransform();
    }

    // Motion depends on the frame number, not on the clock, so a given frame shows the same
    // picture however fast the machine is.
    void Frame(int frame) {
        float t = frame * 0.016f;
        for (int i = 0; i < FALLING; ++i) {
            // `fmod` keeps the sign of its first argument, so negative results are lifted by 20
            // below. At frame 150 block 10 gets 20 - 24 - 2 = -6 and is placed at 14.
            float drop = std::fmod(20.0f - t * 10.0f - i * 0.2f, 20.0f);
            falling[i]->SetPosition({float(i % 10 * 3 - 14), drop < 0 ? drop + 20.0f : drop, float(i / 10 * 3 - 14)});
        }
        glm::vec3 eye(std::sin(t * 0.3f) * 45.0f, 25.0f, std::cos(t * 0.3f) * 45.0f);
        camera->SetPosition(eye);
        camera->SetRotation(Rotation::LookRotation(glm::vec3(0, -20, 0) - eye));
        sceneRenderer.Render(*scene, *renderer, width, height);
        // Waiting here puts the drawing itself into the measured time, not just the submission of
        // commands.
        renderer->WaitForGpu();
    }
};

void Report(benchmark::State& state, const RenderStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["shadow_draws"] = stats.shadowDrawCalls;
    state.counters["state_changes"] = stats.stateChanges;
    state.counters["uniform_uploads"] = stats.uniformUploads;
    state.counters["triangles"] = double(stats.triangles);
    state.counters["items"] = stats.itemsSubmitted;
}

// The library may call this several times while it settles the iteration count; each call builds a
// new scene and starts again at frame 0.
void BM_BuildingFrame(benchmark::State& state) {
    BuildingScene building(state.range(0) == 1);
    int frame = 0;
    building.Frame(frame++);  // uploads and shader builds happen once, outside the timing
    for (auto _ : state) building.Frame(frame++);
    Report(state, building.renderer->Stats());
    state.SetLabel(state.range(0) == 1 ? "quality 1: hard shadows, colour correction" : "quality 0");
}
BENCHMARK(BM_BuildingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
