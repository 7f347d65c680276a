#pragma once

#include <glm/vec2.hpp>

namespace game {

// One walkable cell of a walk grid. A search writes its cost, estimate and parent and leaves them
// there; the next search overwrites them only where it reaches the cell. Cells are told apart by
// identity.
struct Cell {
    glm::vec2 position{0.0f};  // (x, z), whole numbers
    float cost = 0.0f;         // distance walked from the search's start
    float heuristic = 0.0f;    // straight-line distance to the goal
    Cell* parent = nullptr;    // the cell this one was reached from

    float f() const { return cost + heuristic; }
};

}  // namespace game
