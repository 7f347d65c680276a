#include "game/construction/BuildWindow.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/game/construction/ConstructionFixture.h"

namespace game {
namespace {

using testing::PlainKind;
using testing::Put;

// Clearing rows takes rows from..to-1 out of the window, cut to its 40 rows: a range inside, one
// ending at the top, ranges beyond either end, reversed or wholly outside. Every other row keeps
// its blocks and its inner marks; nothing is written past the window (the sanitizer build checks).
TEST(BuildWindowTest, ClearingRowsIsCutToTheWindow) {
    struct Case {
        int from, to;
        int firstCleared, endCleared;  // the rows that must come out empty
    } cases[] = {
        {3, 7, 3, 7},     {0, 40, 0, 40},  {38, 40, 38, 40}, {30, 45, 30, 40}, {0, 100, 0, 40},
        {-5, 3, 0, 3},    {10, 4, 0, 0},   {41, 50, 0, 0},   {-10, -2, 0, 0},  {40, 40, 0, 0},
    };
    const auto kind = PlainKind();
    for (const Case& c : cases) {
        BuildWindow window;
        for (int row = 0; row < BuildWindow::ROWS; ++row) {
            for (int x : {0, 17, BuildWindow::WIDTH - 1}) {
                Put(window, kind, x, row, 5);
                window.MarkInner(x, row, 5);
            }
        }
        window.ClearRows(c.from, c.to);
        const std::string name = std::to_string(c.from) + ".." + std::to_string(c.to);
        for (int row = 0; row < BuildWindow::ROWS; ++row) {
            const bool cleared = row >= c.firstCleared && row < c.endCleared;
            for (int x : {0, 17, BuildWindow::WIDTH - 1}) {
                EXPECT_EQ(window.Cell(x, row, 5).HasBlock(), !cleared) << name << " row " << row << " x " << x;
                EXPECT_EQ(window.IsInner(x, row, 5), !cleared) << name << " row " << row << " x " << x;
            }
        }
    }
}

}  // namespace
}  // namespace game
