#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptPlayer.h"

namespace engine {
class Application;
class Platform;
class Scene;
}

namespace app {

// What a run measured: frames, game time and the CPU time each frame took.
struct RunReport {
    long frames = 0;
    double gameSeconds = 0;
    std::vector<double> frameMilliseconds;

    // The frame time below which the given share of frames stayed (0.5 the median, 0.99 the p99).
    double FramePercentile(double share) const;
};

// Runs a scene the way the command line asks: in a window with the GL renderer (the real main loop,
// or a fixed number of 1/60 s frames with an optional screenshot of the last one), or headless on
// the null renderer with silent audio for a number of frames or minutes of game time, as fast as
// the machine allows. Sound is played through the audio device it opens and makes current. With a
// script, the script's player acts through the input before every frame and the run ends with the
// script; its screenshots are written from the frames it asks for (not headless: nothing is drawn).
class SceneHost {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    SceneHost(const CommandLine& commandLine, std::string title);

    // Called once the platform, renderer and audio exist, before the first frame; builds the scene.
    std::function<void(engine::Scene&, engine::Application&)> onReady;
    // Ends a run with a frame or time limit early when it holds (checked after every frame).
    std::function<bool()> stopWhen;

    // Runs until quit or the frame or time limit; throws std::runtime_error when a screenshot was
    // asked for but cannot be written.
    RunReport Run(engine::Scene& scene, engine::Application& application);

private:
    const CommandLine& commandLine;
    std::string title;
    std::unique_ptr<ScriptPlayer> player;

    RunReport RunHeadless(engine::Scene& scene, engine::Application& application);
    // Plays the script's steps due before a frame reads its input.
    void Poll(engine::Platform& platform, engine::Application& application);
    RunReport RunWindowed(engine::Scene& scene, engine::Application& application);
    bool ReachedLimit(const RunReport& report) const;
};

}  // namespace app
