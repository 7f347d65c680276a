/*
 * Turns build windows and recorded stairs meshes into lines of text, so that two states can be
 * compared as string lists. Filled cells become "x,row,z name", written alike for windows and for
 * stairs, and a floor's inner marks become lines of their own after the cells.
 */
#include "tests/support/BuildingLines.h"

#include <algorithm>

namespace tests {

std::vector<std::string> RowLines(const game::BuildWindow& window, int from, int to) {
    std::vector<std::string> lines;
    for (int x = 0; x < game::BuildWindow::WIDTH; ++x) {
        for (int row = from; row < to; ++row) {
            for (int z = 0; z < game::BuildWindow::DEPTH; ++z) {
                const game::BlockInfo& cell = window.Cell(x, row, z);
                if (!cell.HasBlock() || window.IsInner(x, row, z)) continue;
                lines.push_back(std::to_string(x) + "," + std::to_string(row) + "," + std::to_string(z) + " " + cell.name);
            }
        }
    }
    for (int row = from; row < to; ++row) {
        for (int z = 0; z < game::BuildWindow::DEPTH; ++z) {
            // Zero marks give no line, so a row without inner cells adds nothing to the text.
            if (uint32_t marks = window.Inner(row, z)) {
                lines.push_back("inner " + std::to_string(row) + "," + std::to_string(z) + " " + std::to_string(marks));
            }
        }
    }
    return lines;
}

std::vector<std::string> WindowLines(const game::Sequence& sequence) {
    std::vector<std::string> lines = RowLines(sequence.window, 0, game::BuildWindow::ROWS);
    lines.push_back("offset " + std::to_string(sequence.offset));
    return lines;
}

void StairsRecord::Mesh(const game::BuildWindow& window, int startX, int endX, int startY, int endY, int startZ,
                        int endZ) {
    cells.clear();
    // The new cells are recorded at their present rows, so drops counted for the previous mesh
    // must not apply to them.
    drop = 0;
    for (int x = startX; x < endX; ++x) {
        for (int row = startY; row < endY; ++row) {
            for (int z = startZ; z < endZ; ++z) {
                const game::BlockInfo& cell = window.Cell(x, row, z);
                if (cell.HasBlock()) cells.push_back({x, row, z, cell.name});
            }
        }
    }
}

std::vector<std::string> StairsRecord::Seen() const {
    std::vector<std::string> seen;
    for (const Cell& cell : cells) {
        // A cell meshed at row 5 is reported at row 1 after a drop of 4; the stored row stays
        // unchanged.
        seen.push_back(std::to_string(cell.x) + "," + std::to_string(cell.row - drop) + "," + std::to_string(cell.z) + " " +
                       cell.name);
    }
    return seen;
}

std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::string text;
    int shown = 0;
    for (const std::string& line : expected) {
        // The counter moves only for absent lines, and the loop below goes on with it: 10 missing
        // lines leave room for 790 extra ones. Order and repeats are not compared, so lists
        // differing only in those give an empty text.
        if (std::find(actual.begin(), actual.end(), line) == actual.end() && shown++ < 400) text += "\n  missing " + line;
    }
    for (const std::string& line : actual) {
        if (std::find(expected.begin(), expected.end(), line) == expected.end() && shown++ < 800) text += "\n  extra " + line;
    }
    return text;
}

}  // namespace tests
