/*
 * Runs the showcase scene through SceneHost and turns the outcome into an exit code: 0 after a
 * finished run, 1 after a std::exception, whose text goes to stderr.
 */
#include "app/Showcase.h"

#include <cstdio>
#include <exception>

#include "app/SceneHost.h"
#include "app/ShowcaseScene.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace app {

int RunShowcase(const CommandLine& commandLine) {
    try {
        if (!commandLine.resources.empty()) engine::Resources::SetRoot(commandLine.resources);
        engine::Scene scene;
        engine::Application application(scene);
        SceneHost host(commandLine, "Brick Spire showcase");
        // The build waits for onReady, which the host calls only once the renderer and the audio
        // device exist.
        host.onReady = [](engine::Scene& s, engine::Application&) { ShowcaseScene::Build(s); };
        RunReport report = host.Run(scene, application);
        if (commandLine.headless) std::printf("showcase: %ld frames on the null renderer\n", report.frames);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brickspire: showcase: %s\n", error.what());
        return 1;
    }
}

}  // namespace app
