#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "game/scene/Grid2D.h"
#include "game/scene/PlaceSet.h"

namespace game {

// The path search over one walk grid: A* over four neighbours with a straight-line estimate, then
// a second A* over the path found in which a step may jump to any later path cell in sight, which
// straightens the stair steps of the first path into a few straight runs. A search changes the
// cells of its grid, so one algorithm runs one search at a time (the character controller's
// executor runs them one after another).
class Algorithm {
public:
    explicit Algorithm(std::shared_ptr<Grid2D> grid);

    // The path from the start cell to the goal cell, start first; empty when either is blocked or
    // they are not connected. A start or goal outside the grid throws std::out_of_range.
    std::vector<Cell*> AStarSearch(const glm::vec2& start, const glm::vec2& goal);
    // The shortcut pass over a path of the first search; empty for a path of one cell.
    std::vector<Cell*> AStarSearch(const std::vector<Cell*>& path);

    const Grid2D& grid() const { return *grid_; }

    PlaceSet openList;
    PlaceSet closedList;
    glm::vec2 start{0.0f};
    glm::vec2 goal{0.0f};

private:
    // A* from `from` until `target` comes up among the neighbours that `neighbours` gives a cell.
    template <class Neighbours>
    std::vector<Cell*> Search(Cell* from, const Cell& target, Neighbours&& neighbours);
    // The first open cell of the lowest f; a later one wins only when strictly lower.
    Cell* GetBestCell() const;
    // Takes a neighbour over from current at step cost `step` unless it already stands better.
    void Relax(Cell& current, Cell& neighbour, float step);
    // destination, its parent and so on back to start, then turned round.
    std::vector<Cell*> ConstructPath(Cell* destination, const Cell* from) const;

    std::shared_ptr<Grid2D> grid_;
};

}  // namespace game
