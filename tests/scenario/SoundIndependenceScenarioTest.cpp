// A seed plays the same game whether its sounds play or not: sound choices (variants, pitches,
// the spacing of door sounds) never draw from the game's shared random generator.
#include <gtest/gtest.h>

#include <string>

#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "tests/support/HeadlessGame.h"

namespace {

constexpr int FLOORS = 6;

// The floors built, with their layouts, palettes and turns, and the coins, after FLOORS floors.
std::string PlayedGame(bool withSound) {
    tests::HeadlessGame game(11);
    if (!withSound) game::Controller::mesh->sound = nullptr;
    EXPECT_EQ(game.Play(FLOORS), FLOORS);
    std::string played = std::to_string(game::Controller::levels->points) + " coins:";
    for (const auto& floor : game::Controller::sequence->floorsHistory) {
        played += " " + floor->layoutName + "/" + floor->paletteName + "/" + std::to_string(floor->deg);
    }
    return played;
}

TEST(SoundIndependenceScenario, ASeedBuildsTheSameFloorsWithAndWithoutSound) {
    EXPECT_EQ(PlayedGame(true), PlayedGame(false));
}

}  // namespace
