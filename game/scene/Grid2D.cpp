/*
 * Turns a walk map into cells and answers questions about them: the cell at a point, its four
 * neighbours, and which later steps of a path can be seen from a cell. The grid owns the cells and
 * hands out plain pointers. The searches go through CellAt, whose null means both "outside" and
 * "blocked", while the two lookups by position throw for the first. Generate has to run before
 * there is any cell to find.
 */
#include "game/scene/Grid2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"

namespace game {

namespace {
constexpr const char* NO_CELL = "There is no cell on the grid corresponding to position";

int Trunc(float value) { return static_cast<int>(value); }
}  // namespace

Grid2D::Grid2D(int width, int length)
    : width(width), length(length), cells_(static_cast<std::size_t>(width * length)) {}

// The size is checked before any cell is touched, so a wrong map leaves the old cells standing. A
// good map replaces them all, and pointers obtained earlier then dangle.
void Grid2D::Generate(std::span<const int> map) {
    if (map.size() != cells_.size()) {
        throw std::invalid_argument(engine::Log::Format("Grid2D: a walk map of {} codes for a {} x {} grid", map.size(),
                                                width, length));
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < length; ++y) {
            std::size_t at = static_cast<std::size_t>(x * length + y);
            cells_[at].reset();
            if (map[at] >= NOT_WALKABLE + 1) {
                cells_[at] = std::make_unique<Cell>();
                cells_[at]->position = glm::vec2(x, y);
            }
        }
    }
}

Cell* Grid2D::FindCellByPosition(const glm::vec2& pos) const {
    // Cutting goes toward zero, so (-0.4, 2.9) becomes (0, 2) and passes the bounds test, while
    // -1.0 fails it.
    int x = Trunc(pos.x), y = Trunc(pos.y);
    if (x < 0 || x >= width || y < 0 || y >= length) {
        throw std::out_of_range(engine::Log::Format("{} ({}, {})", NO_CELL, pos.x, pos.y));
    }
    return CellAt(x, y);
}

Cell* Grid2D::GetCellByPosition(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= length) throw std::out_of_range(NO_CELL);
    return CellAt(x, y);
}

Cell* Grid2D::CellAt(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= length) return nullptr;
    return cells_[static_cast<std::size_t>(x * length + y)].get();
}

std::array<Cell*, 4> Grid2D::GetMooreNeighbours(const Cell& current) const {
    int x = Trunc(current.position.x), y = Trunc(current.position.y);
    return {CellAt(x, y + 1), CellAt(x + 1, y), CellAt(x, y - 1), CellAt(x - 1, y)};
}

std::vector<Cell*> Grid2D::GetMooreNeighbours2(const std::vector<Cell*>& path, const Cell& current) const {
    auto found = std::find(path.begin(), path.end(), &current);
    // When current is not in the path, the scan starts at the path's first cell.
    std::ptrdiff_t from = found == path.end() ? 0 : (found - path.begin()) + 1;
    std::vector<Cell*> seen;
    for (auto it = path.begin() + from; it != path.end(); ++it) {
        Cell* next = *it;
        bool straight = next->position.x == current.position.x || next->position.y == current.position.y;
        if (!straight && CheckCrossObstacles(current.position, next->position)) break;
        seen.push_back(next);
    }
    return seen;
}

bool Grid2D::CheckCrossObstacles(const glm::vec2& current, const glm::vec2& next) const {
    int dx = Trunc(next.x - current.x), dy = Trunc(next.y - current.y);
    int ax = std::abs(dx), ay = std::abs(dy);
    int cx = Trunc(current.x), cy = Trunc(current.y);
    // A diagonal step needs both cells beside it: from (2, 3) to (3, 4) these are (3, 3) and (2,
    // 4).
    if (ax == 1 && ay == 1) return Missing(cx + dx, cy) || Missing(cx, cy + dy);
    if (ax > ay) {
        int sx = dx >= 0 ? 1 : -1;
        for (int k = 1; k <= ax; ++k) {
            int column = cx + k * sx;
            if (column < 0) continue;
            // Steps along the longer axis and tests the two rows around the line. From (0, 0) to
            // (4, 2), k = 1 gives e = 0.5 and rows 0 and 1; k = 2 gives rows 1 and 2.
            float e = current.y + static_cast<float>(k * dy) / static_cast<float>(ax);
            for (int row : {Trunc(e), Trunc(e + 1.0f)}) {
                // Cells past the edge are skipped, or a line along the last row would count as
                // blocked.
                if (row >= 0 && column < width && row < length && Missing(column, row)) return true;
            }
        }
        return false;
    }
    // As ax is not above ay here, a zero dy means both points share a cell.
    if (dy == 0) return false;
    int sy = dy >= 0 ? 1 : -1;
    for (int k = 1; k <= ay; ++k) {
        int row = cy + k * sy;
        float e = current.x + static_cast<float>(k * dx) / static_cast<float>(ay);
        for (int column : {Trunc(e), Trunc(e + 1.0f)}) {
            if (column >= 0 && row >= 0 && column < width && row < length && Missing(column, row)) return true;
        }
    }
    return false;
}

}  // namespace game
