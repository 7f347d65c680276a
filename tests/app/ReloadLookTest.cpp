// A reload looks like the game that was closed: the running game is shot in a hidden window once
// the floors bought are built and saved, then opened again on the same data folder and shot
// again, and the two pictures match within a small tolerance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/CommandLine.h"
#include "app/DesktopServices.h"
#include "app/GameScene.h"
#include "app/SceneHost.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "game/core/EmbeddedClock.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/PersistentManager.h"
#include "game/construction/Sequence.h"
#include "game/foundation/Controller.h"
#include "tests/support/ForgetTheRun.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int64_t START = 638396640000000000;  // both runs at one moment of the clock: no time away

// One run of the game in a hidden window on the data folder, as the game's start runs it. `step`
// runs after every frame and says when to stop; the frame after it is written to `shot` when one
// is named.
engine::Image RunTheGame(const tests::TempFolder& data, const std::string& shot, const std::function<bool()>& step) {
    app::CommandLine commandLine;
    commandLine.dataDir = data.Path().string();
    if (!shot.empty()) commandLine.screenshot = (data / shot).string();
    commandLine.width = 270;
    commandLine.height = 480;
    commandLine.minutes = 10;  // a guard only: the step ends the run long before
    engine::DataPath::SetOverride(data.Path());
    engine::Random::Shared().Seed(5);
    game::PersistentManager::ResetRun();
    {
        app::DesktopServices services(commandLine);
        engine::Scene scene;
        engine::Application application(scene);
        app::SceneHost host(commandLine, "Brick Spire");
        host.onReady = [&](engine::Scene& s, engine::Application&) { app::GameScene::Build(s, commandLine); };
        host.stopWhen = step;
        host.Run(scene, application);
    }
    tests::ForgetTheRun();
    engine::DataPath::SetOverride({});
    return shot.empty() ? engine::Image() : engine::Image::LoadPng(commandLine.screenshot);
}

// Pixels whose colour differs by more than `tolerance` in some channel.
int Differing(const engine::Image& a, const engine::Image& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            glm::u8vec4 p = a.At(x, y), q = b.At(x, y);
            for (int c = 0; c < 4; ++c) {
                if (std::abs(int(p[c]) - int(q[c])) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// Counts frames of game time; true once `seconds` have passed since the first call.
class Timer {
public:
    bool Passed(double seconds) {
        if (start < 0) start = engine::Time::GameTime();
        return engine::Time::GameTime() - start >= seconds;
    }
    void Reset() { start = -1; }

private:
    double start = -1;
};

TEST(ReloadLook, AReloadedBuildingLooksAsItDidWhenTheGameClosed) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    game::EmbeddedClock::fixedNow = START;
    tests::TempFolder data("reload-look");

    // A player past the tutorial, on a new Earth, orders the ground floor and closes the game once
    // it is saved; the next day the game is opened, ten floors are bought with gems, and it is
    // closed once they are saved and the building stands still.
    game::SettingsV2 player;
    player.tutorialSteps = game::GameController::TUTORIAL_STEPS;
    player.hard = 100;
    player.locations = {game::GameController::CreateEmptyLocation(0)};
    engine::DataPath::SetOverride(data.Path());
    game::PersistentManager::Save(player);
    engine::DataPath::SetOverride({});

    // Saved as a switch of location saves: a game past the tutorial on an empty Earth, as this
    // one starts, arms no autosave before its first floor is saved.
    Timer timer;
    bool ordered = false;
    RunTheGame(data, "", [&] {
        game::LevelsController& levels = *game::Controller::levels;
        if (!timer.Passed(1)) return false;
        if (!ordered) {
            // The ground floor starts when the first floor is ordered.
            levels.ClickAddToQueue(&levels.Type(0), nullptr, game::AddToQueueSource::FAST);
            ordered = true;
            return false;
        }
        if (!game::Controller::sequence->HasNext()) return false;
        levels.ForceSave();
        return true;
    });

    timer.Reset();
    bool bought = false;
    auto buyAndSave = [&] {
        game::LevelsController& levels = *game::Controller::levels;
        if (!timer.Passed(1)) return false;
        if (!bought) {
            levels.BuyInstantFloors(0);
            bought = true;
            timer.Reset();
            return false;
        }
        // Everything in the air lands and the coins reach the counter.
        if (!timer.Passed(8)) return false;
        levels.ForceSave();
        return true;
    };
    engine::Image before = RunTheGame(data, "before.png", buyAndSave);
    std::optional<game::SettingsV2> saved;
    {
        engine::DataPath::SetOverride(data.Path());
        saved = game::PersistentManager::Load();
        engine::DataPath::SetOverride({});
    }
    ASSERT_TRUE(saved);
    EXPECT_GE(saved->TotalFloors(), 11);

    // The game opened again shows the building once its camera has come to rest.
    Timer rest;
    engine::Image after = RunTheGame(data, "after.png", [&] { return rest.Passed(8); });
    game::EmbeddedClock::fixedNow = 0;

    // Both pictures stay beside the test programs for a look.
    before.WritePng("reload-look-before.png");
    after.WritePng("reload-look-after.png");
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    // Characters walk on, and the fast-build bar offers the next type to unlock once a touch (or a
    // load) recomputes it: small parts of the picture may differ, the building and camera not.
    const int pixels = before.width * before.height;
    const int differing = Differing(before, after, 24);
    EXPECT_LT(differing, pixels / 50) << differing << " of " << pixels << " pixels differ";
}

}  // namespace
