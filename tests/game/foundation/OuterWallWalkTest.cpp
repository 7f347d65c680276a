#include "game/foundation/OuterWallWalk.h"

#include <gtest/gtest.h>

#include "game/foundation/LayoutPlacement.h"

namespace game {
namespace {

OuterWallWalk::WallGrid Grid(const std::vector<glm::ivec2>& cells) {
    OuterWallWalk::WallGrid grid{};
    for (glm::ivec2 cell : cells) grid[cell.x][cell.y] = 1;
    return grid;
}

TEST(OuterWallWalk, FollowsARingInStepOrder) {
    // The ring of a 3 by 3 square at (5, 5), walked from its low corner.
    std::vector<glm::ivec2> ring{{5, 5}, {5, 6}, {5, 7}, {6, 7}, {7, 7}, {7, 6}, {7, 5}, {6, 5}};
    EXPECT_EQ(OuterWallWalk::Walk(Grid(ring), {5, 5}),
              std::vector<int>({505, 506, 507, 607, 707, 706, 705, 605}));
}

TEST(OuterWallWalk, StopsAtADeadEndAndSkipsLooseWalls) {
    // A corner: from (1, 1) the walk goes along z first and never comes back for the arm along x.
    std::vector<glm::ivec2> walls{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {20, 20}};
    EXPECT_EQ(OuterWallWalk::Walk(Grid(walls), {1, 1}), std::vector<int>({101, 102, 103}));
    std::vector<glm::ivec2> line{{1, 1}, {1, 2}, {1, 3}, {3, 1}};
    EXPECT_EQ(OuterWallWalk::Walk(Grid(line), {1, 2}), std::vector<int>({102, 103}));
}

TEST(OuterWallWalk, NoWallsGiveTheSingleCellZero) {
    EXPECT_EQ(OuterWallWalk::StartCell({}, {9, 9}), glm::ivec2(0, 0));
    EXPECT_EQ(OuterWallWalk::Walk(Grid({}), {0, 0}), std::vector<int>({0}));
}

TEST(OuterWallWalk, StartIsTheWallNearestTheFarCornerFirstWinningTies) {
    EXPECT_EQ(OuterWallWalk::StartCell({{0, 0}, {4, 3}, {3, 4}, {2, 2}}, {4, 4}), glm::ivec2(4, 3));
}

TEST(LayoutPlacement, CentresTheLayoutOnThePivot) {
    LayoutPlacement plain({5, 2, 3}, 0, false, false);
    EXPECT_EQ(plain.Place(2, 1), glm::ivec2(14, 14));
    EXPECT_EQ(plain.LowCorner(), glm::ivec2(12, 13));
    EXPECT_EQ(plain.FarCorner(), glm::ivec2(16, 15));
    LayoutPlacement turned({5, 2, 3}, 90, false, false);
    EXPECT_EQ(turned.Place(2, 1), glm::ivec2(14, 14));
    EXPECT_EQ(turned.Place(0, 0), glm::ivec2(13, 16)) << "x = 14 + dz, z = 14 - dx";
    // A full-size layout is pushed one cell in from the low edge.
    LayoutPlacement full({30, 2, 30}, 0, false, false);
    EXPECT_EQ(full.LowCorner(), glm::ivec2(0, 0));
    EXPECT_EQ(full.Place(0, 0), glm::ivec2(0, 0));
}

}  // namespace
}  // namespace game
