// A new game whose first floors are ordered all at once, before the ground floor has begun.
#include <string>

#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "tests/support/HeadlessGame.h"

namespace {

using FirstFloorScenario = tests::HeadlessGame;

constexpr int MINUTES = 30 * 60;

// The ground floor is built as the first floor ordered; the second follows it.
TEST_F(FirstFloorScenario, TwoFloorsQueuedInOneFrameAreBothBuilt) {
    game::LevelsController& levels = Levels();
    game::Controller::mesh->SetBlockPerClickPermanent(8);
    Step();
    // Two fingers on two fast-build buttons: both floors are queued before a block has dropped.
    levels.ClickAddToQueue(&levels.Type(0), nullptr, game::AddToQueueSource::FAST);
    levels.ClickAddToQueue(&levels.Type(0), nullptr, game::AddToQueueSource::FAST);

    bool started = RunUntil([&] { return levels.levelsCount >= 2; }, 10 * MINUTES);
    EXPECT_TRUE(started) << "floors counted after ten minutes: " << levels.levelsCount;
    std::string history;
    for (const auto& floor : game::Controller::sequence->floorsHistory) history += floor->layoutName + " ";
    EXPECT_EQ(history.rfind("hall ", 0), 0u) << history;
    EXPECT_EQ(history.find("hall", 1), std::string::npos)
        << "the ground floor was started twice: " << history;
    EXPECT_TRUE(levels.levels.Empty()) << "both queued floors were taken";
}

}  // namespace
