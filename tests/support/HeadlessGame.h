#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/core/LevelsController.h"
#include "game/core/LocalSettings.h"
#include "game/foundation/Controller.h"
#include "tests/support/TempFolder.h"

namespace tests {

// One frame of game time. The save worker writes on its own thread, as in the game; the frame
// waits for what it was given, so an autosave lands at the same game time however loaded the
// machine is, and a scenario that waits its two seconds finds its state saved.
inline void RunFrameAndSaves(engine::Application& application, double delta) {
    application.RunFrame(delta);
    if (game::Controller::levels) game::Controller::levels->WaitForSaves();
}

// The whole game built as its own start builds it, headless on the null renderer with silent
// sound, for scenarios that drive the real classes frame by frame. A derived fixture may set the
// command line (autoplay, ...) before SetUp builds the game.
class HeadlessGame : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 30.0;

    app::CommandLine commandLine;

    engine::HeadlessPlatform platform;
    // A new game: no save of another test, or of an earlier game of this one, is read. A derived
    // fixture may point `dataPath` elsewhere in its constructor.
    TempFolder dataFolder{"game-data"};
    std::filesystem::path dataPath = dataFolder.Path();
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> application;

    void SetUp() override {
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        if (dataPath == dataFolder.Path()) {
            for (const auto& entry : std::filesystem::directory_iterator(dataPath)) std::filesystem::remove_all(entry);
        }
        engine::DataPath::SetOverride(dataPath);
        // And a new device: the device preferences (the ads' consent answer among them) live as
        // long as the program, not the game.
        engine::Preferences::Device().DeleteAll();
        Open();
    }
    // Builds the game on the data folder as its start builds it and runs its first frame.
    void Open() {
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
        scene = std::make_unique<engine::Scene>();
        application = std::make_unique<engine::Application>(*scene);
        application->SetPollHook([this] { platform.PollEvents(*application); });
        app::GameScene::Build(*scene, commandLine);
        // The scene's start opens the location (a new game here): what a test does comes after.
        Step();
    }
    void Step() { RunFrameAndSaves(*application, FRAME); }
    void TearDown() override {
        application.reset();
        scene.reset();
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::DataPath::SetOverride({});
        // The settings are read from the device store when a game starts, as a new run reads them.
        game::LocalSettings::Reset(nullptr);
    }

    game::LevelsController& Levels() const { return *game::Controller::levels; }

    // Runs frames until `done` holds, at most `frames` of them; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

}  // namespace tests
