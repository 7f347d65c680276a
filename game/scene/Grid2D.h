#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "game/scene/Cell.h"

namespace game {

// The walk grid of one floor: a cell wherever the walk map lets characters walk (codes -1 and
// up), none where it does not (-2). The cell at (x, y) sits at index x * length + y.
class Grid2D {
public:
    static constexpr int NOT_WALKABLE = -2;

    Grid2D(int width, int length);

    // Makes the cells of a map of width x length codes, indexed x * length + y.
    void Generate(std::span<const int> map);

    // The cell at pos, its coordinates cut toward zero; null for a blocked cell. Outside the grid
    // it throws std::out_of_range "There is no cell on the grid corresponding to position (x, y)".
    Cell* FindCellByPosition(const glm::vec2& pos) const;
    // The same by whole coordinates; outside it throws "There is no cell on the grid
    // corresponding to position".
    Cell* GetCellByPosition(int x, int y) const;
    // The cell at (x, y), or null outside the grid or where there is none.
    Cell* CellAt(int x, int y) const;
    // The four neighbours (x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y); null outside or blocked.
    std::array<Cell*, 4> GetMooreNeighbours(const Cell& current) const;
    // The cells after current in path that it can see: in its row or column without a test,
    // others while the line of sight holds; the list ends at the first blocked one.
    std::vector<Cell*> GetMooreNeighbours2(const std::vector<Cell*>& path, const Cell& current) const;

    int width;
    int length;

private:
    // True when the corridor two cells wide along the line from current to next meets a missing
    // cell inside the grid.
    bool CheckCrossObstacles(const glm::vec2& current, const glm::vec2& next) const;
    bool Missing(int x, int y) const { return CellAt(x, y) == nullptr; }

    std::vector<std::unique_ptr<Cell>> cells_;
};

}  // namespace game
