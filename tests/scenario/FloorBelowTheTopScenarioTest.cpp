// The floor under the top of a reopened game, played in the whole game: it stands as it was left,
// with its people and doors while the floor above has not closed it yet, and the scroll view
// brings it back with its people, who open the doors they walk through and close them behind them.
#include <map>

#include "engine/core/GameObject.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/PersistentManager.h"
#include "game/scene/Door.h"
#include "game/scene/Npc.h"
#include "tests/support/HeadlessGame.h"

namespace {

// A game of six floors; the floor under the top is a flat of four rooms and four doors. The top
// floor is as far into its stream as `position` (past its end: whole).
class FloorBelowTheTopScenario : public tests::HeadlessGame {
protected:
    tests::TempFolder saved{"floor-below-top"};

    void Save(int position) {
        game::LocationSettings earth;
        earth.index = 0;
        earth.points = 1e9;
        earth.resources.assign(8, 0.0);
        earth.floorTypes.assign(8, {0, 1, true});
        for (const char* layout : {"cow_barn", "diner", "studio_flat", "carpentry", "family_flat", "cow_barn"}) {
            earth.floorsHistory.emplace_back(layout, "brick_red", 0, false, false, 0, 0);
        }
        earth.lastFloorCount = position;
        game::SettingsV2 settings;
        settings.hard = 50;
        settings.tutorialSteps = 4;
        settings.locations.push_back(earth);
        std::vector<uint8_t> bytes = game::PersistentManager::Encode(settings);
        saved.Write("saving", std::string(bytes.begin(), bytes.end()));
        dataPath = saved.Path();
    }

    int Walkers() const { return static_cast<int>(scene->FindObjectsOfType<game::Npc>().size()); }

    // The doors in the door grid, by cell.
    std::map<int, game::Door*> Doors() const {
        std::map<int, game::Door*> doors;
        const game::MeshController& world = *game::Controller::mesh;
        for (int x = 0; x < world.width; ++x) {
            for (int z = 0; z < world.depth; ++z) {
                if (game::Door* door = world.GetAsDoor(x, 0, z)) doors[x * world.depth + z] = door;
            }
        }
        return doors;
    }
};

class WholeTop : public FloorBelowTheTopScenario {
protected:
    WholeTop() { Save(100000); }
};

class BegunTop : public FloorBelowTheTopScenario {
protected:
    BegunTop() { Save(20); }
};

// Reopened while the top floor lays its first blocks over the floor below: that floor keeps its
// people and doors, as the game that was closed showed them, until the top floor closes it.
TEST_F(BegunTop, TheFloorBelowKeepsItsPeopleAndDoorsUntilTheFloorAboveClosesIt) {
    game::Sequence& building = *game::Controller::sequence;
    ASSERT_GE(building.offset, 2) << "the top floor has not closed the floor below";
    EXPECT_EQ(Doors().size(), 4u) << "the flat's doors are in the door grid";
    EXPECT_GE(Walkers(), 1) << "the flat's people walk";
    const int floors = Levels().levelsCount;
    ASSERT_TRUE(RunUntil([&] { return building.offset == 1; }, 60 * 30)) << "the floor below was never closed";
    EXPECT_EQ(Levels().levelsCount, floors);
    EXPECT_TRUE(Doors().empty()) << "a closed floor's doors leave the grid";
    EXPECT_EQ(Walkers(), 0) << "a closed floor's people leave with it";
}

TEST_F(WholeTop, TheScrollViewBringsTheFloorBackWithItsPeopleWhoOpenAndCloseItsDoors) {
    game::LevelsController& levels = Levels();
    levels.ViewClicked();
    levels.GoDown();
    Step();
    std::map<int, game::Door*> doors = Doors();
    ASSERT_EQ(doors.size(), 4u) << "the flat's four doors are in the door grid again";
    for (const auto& [cell, door] : doors) EXPECT_TRUE(door->isClosed()) << "door at cell " << cell;
    EXPECT_GE(Walkers(), 1) << "the flat's people walk again";

    // Twenty seconds of walking: some door swings open for someone and is closed again after them.
    std::map<int, bool> opened, closedAgain;
    for (int frame = 0; frame < 20 * 30; ++frame) {
        Step();
        ASSERT_EQ(Doors(), doors) << "the doors stay in the grid while the floor is shown";
        for (const auto& [cell, door] : doors) {
            if (door->isOpened()) opened[cell] = true;
            if (door->isClosed() && opened[cell]) closedAgain[cell] = true;
        }
    }
    EXPECT_FALSE(opened.empty()) << "nobody opened a door";
    EXPECT_FALSE(closedAgain.empty()) << "no door that was opened was closed again";
}

}  // namespace
