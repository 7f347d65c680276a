// A seed plays the same game whether its sounds play or not: sound choices (variants, pitches,
// the spacing of door sounds) never draw from the game's shared random generator.
#include <gtest/gtest.h>

#include <string>

#include "app/Autoplay.h"
#include "engine/core/DataPath.h"
#include "engine/core/Random.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int FLOORS = 6;
constexpr unsigned SEED = 11;

class SoundIndependenceScenario : public tests::HeadlessGame {
protected:
    SoundIndependenceScenario() {
        engine::Random::Shared().Seed(SEED);
        commandLine.autoplay = true;
    }

    // Plays the game built by SetUp for FLOORS floors: the floors built, with their layouts,
    // palettes and turns, and the coins.
    std::string Played(bool withSound) {
        scene->FindObjectOfType<app::Autoplay>()->alwaysHold = true;
        if (!withSound) game::Controller::mesh->sound = nullptr;
        EXPECT_TRUE(RunUntil([&] { return Levels().levelsCount >= FLOORS; }, 60 * 60 * 30));
        std::string played = std::to_string(Levels().points) + " coins:";
        for (const auto& floor : game::Controller::sequence->floorsHistory) {
            played += " " + floor->layoutName + "/" + floor->paletteName + "/" + std::to_string(floor->deg);
        }
        return played;
    }

    tests::TempFolder secondData{"game-data"};
};

TEST_F(SoundIndependenceScenario, ASeedBuildsTheSameFloorsWithAndWithoutSound) {
    const std::string withSound = Played(true);
    // A second new game on the same seed, this one without the sound controller, and with a data
    // folder of its own so that it does not read the first one's save.
    TearDown();
    engine::DataPath::SetOverride(secondData.Path());
    engine::Random::Shared().Seed(SEED);
    SetUp();
    EXPECT_EQ(Played(false), withSound);
}

}  // namespace
