#include "app/Showcase.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/ShowcaseScene.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"

namespace app {
namespace {

constexpr double FRAME = 1.0 / 60.0;

int RunHeadless(const CommandLine& commandLine, engine::Scene& scene, engine::Application& application) {
    if (!commandLine.screenshot.empty()) {
        std::fprintf(stderr, "brickspire: --screenshot needs a window; the null renderer of --headless draws no pixels\n");
        return 2;
    }
    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer;
    application.SetRenderHook([&] { sceneRenderer.Render(scene, renderer, 540, 960); });
    application.RunFrames(int(commandLine.frames.value_or(60)), FRAME);
    std::printf("showcase: %d items per frame, %zu drawn\n", renderer.Stats().itemsSubmitted,
                renderer.LastFrame().size());
    return 0;
}

int RunWindowed(const CommandLine& commandLine, engine::Scene& scene, engine::Application& application) {
    engine::WindowConfig config;
    config.title = "Brick Spire showcase";
    config.hidden = commandLine.frames.has_value() && !commandLine.screenshot.empty();
    engine::SdlPlatform platform(config);
    engine::Platform::SetCurrent(&platform);
    std::unique_ptr<engine::Renderer> renderer = engine::CreateGlRenderer(platform.GetWindow());
    engine::SceneRenderer sceneRenderer;
    bool capture = false;
    engine::Image shot;
    application.SetPollHook([&] { platform.PollEvents(application); });
    application.SetRenderHook([&] {
        int width = 0, height = 0;
        platform.ScreenSize(width, height);
        sceneRenderer.Render(scene, *renderer, width, height);
        if (capture) shot = renderer->CaptureFrame();
        platform.GetWindow().Swap();
    });

    if (commandLine.frames) {
        for (long frame = 0; frame < *commandLine.frames && !application.IsQuitting(); ++frame) {
            capture = frame + 1 == *commandLine.frames && !commandLine.screenshot.empty();
            application.RunFrame(FRAME);
        }
    } else {
        engine::FrameClock clock;
        engine::RunMainLoop(application, clock);
    }
    engine::Platform::SetCurrent(nullptr);
    if (!commandLine.screenshot.empty()) {
        if (shot.Empty()) {
            std::fprintf(stderr, "brickspire: the showcase ended before its last frame; no screenshot written\n");
            return 1;
        }
        shot.WritePng(commandLine.screenshot);
        std::printf("showcase: wrote %s (%dx%d)\n", commandLine.screenshot.c_str(), shot.width, shot.height);
    }
    return 0;
}

}  // namespace

int RunShowcase(const CommandLine& commandLine) {
    try {
        if (!commandLine.resources.empty()) engine::Resources::SetRoot(commandLine.resources);
        engine::Scene scene;
        ShowcaseScene::Build(scene);
        engine::Application application(scene);
        return commandLine.headless ? RunHeadless(commandLine, scene, application)
                                    : RunWindowed(commandLine, scene, application);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brickspire: showcase: %s\n", error.what());
        return 1;
    }
}

}  // namespace app
