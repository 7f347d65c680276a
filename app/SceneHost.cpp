/*
 * Drives a scene through its frames, on the null renderer or in a window. Run makes the script
 * player if one is asked for, then picks one of two functions; each opens a platform and an audio
 * device, makes them current, hangs a poll hook and a render hook on the application and calls
 * onReady before the first frame. The poll hook brings in events and script steps, the render hook
 * rebuilds the canvases, draws and updates the audio. Limited runs use fixed steps and consult the
 * growing RunReport before each frame; an unlimited window is left to the engine's main loop.
 */
#include "app/SceneHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

// Times one frame of CPU work into the report.
template <class Frame>
void TimedFrame(RunReport& report, Frame&& frame) {
    // The steady clock never jumps with the system time, so a duration cannot come out negative.
    auto start = std::chrono::steady_clock::now();
    frame();
    auto end = std::chrono::steady_clock::now();
    report.frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    ++report.frames;
    report.gameSeconds = engine::Time::GameTime();
}

}  // namespace

// Sorts a copy, so the report keeps its frame order, and picks by truncated index: of 4 frames,
// share 0.5 gives index 2. Share 1 would give index 4, past the end, and is held to 3. The share
// must not be negative; with no frames the result is 0.
double RunReport::FramePercentile(double share) const {
    if (frameMilliseconds.empty()) return 0;
    std::vector<double> sorted = frameMilliseconds;
    std::sort(sorted.begin(), sorted.end());
    size_t at = std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())));
    return sorted[at];
}

// The command line is kept by reference and must outlive the host.
SceneHost::SceneHost(const CommandLine& commandLine, std::string title)
    : commandLine(commandLine), title(std::move(title)) {}

RunReport SceneHost::Run(engine::Scene& scene, engine::Application& application) {
    if (!commandLine.script.empty()) player = std::make_unique<ScriptPlayer>(PlayerScript::Load(commandLine.script), scene, FRAME);
    return commandLine.headless ? RunHeadless(scene, application) : RunWindowed(scene, application);
}

void SceneHost::Poll(engine::Platform& platform, engine::Application& application) {
    platform.PollEvents(application);
    if (player) player->Advance();
}

// The first condition to hold ends the run, so limits can be combined. Minutes are compared as
// game time: 2 minutes end at 120 game seconds, however long the machine took for them.
bool SceneHost::ReachedLimit(const RunReport& report) const {
    if (player && player->Done()) return true;
    if (commandLine.frames && report.frames >= *commandLine.frames) return true;
    if (commandLine.minutes && report.gameSeconds >= *commandLine.minutes * 60) return true;
    return stopWhen && stopWhen();
}

RunReport SceneHost::RunHeadless(engine::Scene& scene, engine::Application& application) {
    // Refused before anything is opened or run, so the caller learns of it at once and not after a
    // long run.
    if (!commandLine.screenshot.empty()) {
        throw std::runtime_error("--screenshot needs a window; the null renderer of --headless draws no pixels");
    }
    engine::HeadlessPlatform platform(commandLine.width, commandLine.height);
    engine::Platform::SetCurrent(&platform);
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    engine::AudioDevice::SetCurrent(audio.get());
    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer;
    // Both hooks capture locals of this function by reference, so they are valid only while it
    // runs.
    application.SetPollHook([&] { Poll(platform, application); });
    application.SetRenderHook([&] {
        engine::Canvas::RebuildAll(scene, commandLine.width, commandLine.height);
        sceneRenderer.Render(scene, renderer, commandLine.width, commandLine.height);
        audio->Update(engine::Time::UnscaledDeltaTime());
        // Taking the request clears it, so each skipped picture is reported once.
        if (std::optional<std::string> file = player ? player->TakeScreenshot() : std::nullopt)
            std::printf("brickspire: screenshot %s skipped: --headless draws no pixels\n", file->c_str());
    });
    if (onReady) onReady(scene, application);
    RunReport report;
    // Without a limit a headless run would never end: one second of frames is the default.
    long defaultFrames = commandLine.frames || commandLine.minutes || stopWhen || player ? -1 : 60;
    // The count starts at 0 and only grows, so a default of -1 never matches and leaves the end to
    // the other conditions.
    while (!application.IsQuitting() && !ReachedLimit(report) && report.frames != defaultFrames) {
        TimedFrame(report, [&] { application.RunFrame(FRAME); });
    }
    // Cleared while both objects still exist; they are destroyed when the function returns, and
    // the current pointers must not outlast them.
    engine::AudioDevice::SetCurrent(nullptr);
    engine::Platform::SetCurrent(nullptr);
    return report;
}

RunReport SceneHost::RunWindowed(engine::Scene& scene, engine::Application& application) {
    engine::WindowConfig config;
    config.title = title;
    config.width = commandLine.width;
    config.height = commandLine.height;
    // The window stays hidden only when a frame count and a screenshot are both given; a
    // screenshot with just a time limit still shows it.
    config.hidden = commandLine.frames.has_value() && !commandLine.screenshot.empty();
    engine::SdlPlatform platform(config);
    engine::Platform::SetCurrent(&platform);
    std::string warning;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(false, &warning);
    if (!warning.empty()) std::fprintf(stderr, "brickspire: %s\n", warning.c_str());
    engine::AudioDevice::SetCurrent(audio.get());
    platform.AddPauseListener([&](bool paused) { audio->SetPaused(paused); });
    std::unique_ptr<engine::Renderer> renderer = engine::CreateGlRenderer(platform.GetWindow());
    engine::SceneRenderer sceneRenderer;
    bool capture = false;
    engine::Image shot;
    application.SetPollHook([&] { Poll(platform, application); });
    application.SetRenderHook([&] {
        int width = 0, height = 0;
        platform.ScreenSize(width, height);
        engine::Canvas::RebuildAll(scene, width, height);
        sceneRenderer.Render(scene, *renderer, width, height);
        // Read before Swap, because the contents of the back buffer are undefined once it has been
        // swapped.
        if (capture) shot = renderer->CaptureFrame();
        // A script's picture is separate from the command line's: it is written at once, and one
        // frame can serve both.
        if (std::optional<std::string> file = player ? player->TakeScreenshot() : std::nullopt) {
            engine::Image picture = renderer->CaptureFrame();
            picture.WritePng(*file);
            std::printf("brickspire: wrote %s (%dx%d)\n", file->c_str(), picture.width, picture.height);
        }
        platform.GetWindow().Swap();
        audio->Update(engine::Time::UnscaledDeltaTime());
    });
    if (onReady) onReady(scene, application);

    RunReport report;
    // Only this branch fills frameMilliseconds; after the main loop below, FramePercentile returns
    // 0.
    if (commandLine.frames || commandLine.minutes || stopWhen || player) {
        while (!application.IsQuitting() && !ReachedLimit(report)) {
            // The last frame of a frame count is the one written; a run ended by time or by the
            // game is written from one more frame.
            capture = !commandLine.screenshot.empty() && commandLine.frames && report.frames + 1 == *commandLine.frames;
            // With a count of 10, capture turns true when 9 frames are done, so the tenth is the
            // one kept in shot.
            TimedFrame(report, [&] { application.RunFrame(FRAME); });
        }
        // Reached with an empty shot when time, stopWhen or the script ended the run before the
        // counted frame. The extra frame is not added to the report, and none is run after a quit.
        if (!commandLine.screenshot.empty() && shot.Empty() && !application.IsQuitting()) {
            capture = true;
            application.RunFrame(FRAME);
        }
    } else {
        engine::FrameClock clock;
        report.frames = engine::RunMainLoop(application, clock);
        report.gameSeconds = engine::Time::GameTime();
    }
    engine::AudioDevice::SetCurrent(nullptr);
    engine::Platform::SetCurrent(nullptr);
    if (!commandLine.screenshot.empty()) {
        // Still empty here when the player quit before the picture was taken.
        if (shot.Empty()) throw std::runtime_error("the run ended before its last frame; no screenshot written");
        shot.WritePng(commandLine.screenshot);
        std::printf("brickspire: wrote %s (%dx%d)\n", commandLine.screenshot.c_str(), shot.width, shot.height);
    }
    return report;
}

}  // namespace app
