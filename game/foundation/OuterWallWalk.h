#pragma once

#include <array>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

// The walk that orders a floor's outer walls for building: a greedy walk over the 30 by 30 wall
// grid from a start cell, trying the steps (0,1), (1,0), (0,-1), (-1,0), (1,1), (1,-1), (-1,-1),
// (-1,1) in that order after every success. It never backtracks, so walls behind a dead end or not
// joined to the start stay out of the order. Cells are named by their code x * 100 + z.
class OuterWallWalk {
public:
    static constexpr int GRID = 30;
    using WallGrid = std::array<std::array<int, GRID>, GRID>;  // [x][z], non-zero where a wall stands

    // The walk order from `start`; the start cell comes first whether or not it is marked.
    static std::vector<int> Walk(const WallGrid& walls, glm::ivec2 start);
    // One step of the walk from the last cell of `sequence` by (dx, dz): succeeds when the cell reached
    // lies in the grid, is marked and is not in `visited`; it is then appended and marked visited.
    static bool CheckNext(const WallGrid& walls, int dx, int dz, std::unordered_set<int>& visited,
                          std::vector<int>& sequence);
    // The wall cell nearest to `farCorner` (squared distance; the first in list order wins a tie), or
    // (0, 0) when there is none.
    static glm::ivec2 StartCell(const std::vector<glm::ivec2>& wallCells, glm::ivec2 farCorner);
};

}  // namespace game
