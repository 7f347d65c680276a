#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/scene/Algorithm.h"
#include "game/scene/Grid2D.h"
#include "game/scene/PlaceSet.h"

namespace game {
namespace {

constexpr int SIZE = 30;

// A 30 x 30 grid where only the listed cells can be walked.
std::shared_ptr<Grid2D> GridOf(const std::vector<glm::ivec2>& open) {
    std::vector<int> map(SIZE * SIZE, Grid2D::NOT_WALKABLE);
    for (glm::ivec2 cell : open) map[static_cast<std::size_t>(cell.x * SIZE + cell.y)] = 0;
    auto grid = std::make_shared<Grid2D>(SIZE, SIZE);
    grid->Generate(map);
    return grid;
}

// A fully walkable square of side n at the origin, the rest blocked.
std::vector<glm::ivec2> Room(int n) {
    std::vector<glm::ivec2> cells;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) cells.emplace_back(x, y);
    return cells;
}

std::vector<glm::ivec2> Positions(const std::vector<Cell*>& path) {
    std::vector<glm::ivec2> out;
    for (const Cell* cell : path) out.emplace_back(cell->position);
    return out;
}

using Path = std::vector<glm::ivec2>;

TEST(PathSearch, TheCorridorIsFoundWholeThenStraightenedKeepingTheCellAnEqualFOverwrote) {
    Path corridor{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    Algorithm algorithm(GridOf(corridor));
    std::vector<Cell*> first = algorithm.AStarSearch(glm::vec2(0, 0), glm::vec2(2, 2));
    EXPECT_EQ(Positions(first), corridor);
    // (2, 0) is reached from (0, 0) and again from (1, 0) with the same f: the later parent wins,
    // so the run along the row keeps (1, 0).
    EXPECT_EQ(Positions(algorithm.AStarSearch(first)), (Path{{0, 0}, {1, 0}, {2, 0}, {2, 2}}));
}

TEST(PathSearch, ShortPathsAndUnreachableGoals) {
    struct Case {
        const char* what;
        Path open;
        glm::vec2 from, to;
        Path first, shortcut;
    };
    const Case cases[] = {
        {"start is goal", Room(2), {0, 0}, {0, 0}, {{0, 0}}, {}},
        {"start is goal, no neighbour", {{5, 5}}, {5, 5}, {5, 5}, {}, {}},
        {"two cells side by side", {{3, 3}, {4, 3}}, {3, 3}, {4, 3}, {{3, 3}, {4, 3}}, {{3, 3}, {4, 3}}},
        {"blocked goal", Room(3), {0, 0}, {9, 9}, {}, {}},
        {"no connection", {{0, 0}, {1, 0}, {5, 5}, {5, 6}}, {0, 0}, {5, 6}, {}, {}},
        {"positions cut toward zero", {{3, 3}, {4, 3}}, {3.9f, 3.2f}, {4.7f, 3.99f}, {{3, 3}, {4, 3}}, {{3, 3}, {4, 3}}},
    };
    for (const Case& c : cases) {
        Algorithm algorithm(GridOf(c.open));
        std::vector<Cell*> first = algorithm.AStarSearch(c.from, c.to);
        EXPECT_EQ(Positions(first), c.first) << c.what;
        EXPECT_EQ(Positions(algorithm.AStarSearch(first)), c.shortcut) << c.what;
    }
}

TEST(PathSearch, TheShortcutCutsTheCornerItCanSeeAcross) {
    // An L of two corridors: three cells wide along the row, then three wide up to the goal.
    Path open;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 3; ++y) open.emplace_back(x, y);
    for (int x = 7; x < 10; ++x)
        for (int y = 3; y < 10; ++y) open.emplace_back(x, y);
    Algorithm algorithm(GridOf(open));
    std::vector<Cell*> first = algorithm.AStarSearch(glm::vec2(0, 2), glm::vec2(8, 9));
    EXPECT_EQ(first.size(), 16u);  // 8 steps across and 7 up, one cell each
    // Along the start's row every cell is taken untested and the equal f from each one keeps
    // it; from the corner the goal is in sight across the second corridor.
    EXPECT_EQ(Positions(algorithm.AStarSearch(first)),
              (Path{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 9}}));
}

TEST(PathSearch, TheShortcutDoesNotCutThroughABlock) {
    // A ring round a blocked 3 x 3 centre: the straightened path still goes round the block.
    Path open;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (!(x >= 1 && x <= 3 && y >= 1 && y <= 3)) open.emplace_back(x, y);
    Algorithm algorithm(GridOf(open));
    EXPECT_EQ(Positions(algorithm.AStarSearch(algorithm.AStarSearch(glm::vec2(0, 0), glm::vec2(4, 4)))),
              (Path{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {4, 4}}));
}

TEST(PathSearch, StartOrGoalOutsideTheGridFailsNamingThePosition) {
    Algorithm algorithm(GridOf(Room(3)));
    try {
        algorithm.AStarSearch(glm::vec2(31, -2), glm::vec2(1, 1));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "There is no cell on the grid corresponding to position (31, -2)");
    }
    EXPECT_THROW(algorithm.AStarSearch(glm::vec2(1, 1), glm::vec2(1, 30)), std::out_of_range);
    EXPECT_THROW(GridOf(Room(3))->GetCellByPosition(-1, 0), std::out_of_range);
    EXPECT_EQ(GridOf(Room(3))->GetCellByPosition(5, 5), nullptr);  // inside, blocked
}

TEST(PathSearch, NeighboursComeUpRightDownLeft) {
    auto grid = GridOf(Room(3));
    std::array<Cell*, 4> around = grid->GetMooreNeighbours(*grid->CellAt(1, 1));
    EXPECT_EQ(around[0]->position, glm::vec2(1, 2));
    EXPECT_EQ(around[1]->position, glm::vec2(2, 1));
    EXPECT_EQ(around[2]->position, glm::vec2(1, 0));
    EXPECT_EQ(around[3]->position, glm::vec2(0, 1));
    std::array<Cell*, 4> corner = grid->GetMooreNeighbours(*grid->CellAt(0, 0));
    EXPECT_EQ(corner[2], nullptr);
    EXPECT_EQ(corner[3], nullptr);
}

TEST(PathSearch, ACostLeftFromAnEarlierSearchDoesNotChangeThePath) {
    Algorithm algorithm(GridOf(Room(6)));
    Path once = Positions(algorithm.AStarSearch(glm::vec2(0, 0), glm::vec2(5, 5)));
    algorithm.AStarSearch(glm::vec2(5, 0), glm::vec2(0, 5));
    Path again = Positions(algorithm.AStarSearch(glm::vec2(0, 0), glm::vec2(5, 5)));
    EXPECT_EQ(once.size(), 11u);
    EXPECT_EQ(again.size(), 11u);
    EXPECT_EQ(again.front(), glm::ivec2(0, 0));
    EXPECT_EQ(again.back(), glm::ivec2(5, 5));
}

TEST(PlaceSet, AMemberTakesThePlaceFreedLastAndAnEmptiedSetStartsOver) {
    std::array<Cell, 6> cells;
    PlaceSet set;
    auto order = [&set, &cells] {
        std::string out;
        set.ForEach([&](Cell* cell) { out += char('a' + (cell - cells.data())); });
        return out;
    };
    set.Add(&cells[0]);
    set.Add(&cells[1]);
    set.Add(&cells[2]);
    set.Add(&cells[1]);  // a member stays where it is
    EXPECT_EQ(order(), "abc");
    set.Remove(&cells[0]);
    set.Remove(&cells[2]);
    set.Add(&cells[3]);  // takes c's place, freed last
    set.Add(&cells[4]);  // then a's
    set.Add(&cells[5]);  // then a new place
    EXPECT_EQ(order(), "ebdf");
    for (Cell& cell : cells) set.Remove(&cell);
    EXPECT_TRUE(set.Empty());
    set.Add(&cells[5]);
    set.Add(&cells[0]);
    EXPECT_EQ(order(), "fa");
}

TEST(PathSearch, AmongEqualFTheCellInTheLowestPlaceWins) {
    // In an open 3 x 3 room the search meets many ties of f. Taking the lowest place each time
    // (a new neighbour in the place just freed) goes up the left column first, and the equal f
    // from (0, 2) takes over the parent of (1, 2).
    Algorithm algorithm(GridOf(Room(3)));
    EXPECT_EQ(Positions(algorithm.AStarSearch(glm::vec2(0, 0), glm::vec2(2, 2))),
              (Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
}

}  // namespace
}  // namespace game
