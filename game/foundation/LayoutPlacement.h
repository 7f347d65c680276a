#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// Where a layout of a given size lands on the 30 by 30 grid for a rotation and flips, with no random
// offset: cells are rotated about the pivot (14, 14), mirrored through it, then shifted so the
// layout's centre lands on the pivot, and pushed back inside the grid's low edge.
class LayoutPlacement {
public:
    static constexpr int PIVOT = 14;

    LayoutPlacement(glm::ivec3 size, int deg, bool flipX, bool flipZ);

    // Grid cell (x, z) of a layout cell.
    glm::ivec2 Place(int x, int z) const;
    // Low corner of the placed rectangle.
    glm::ivec2 LowCorner() const { return low_; }
    // Far corner, from which the outer-wall walk starts looking for its first wall.
    glm::ivec2 FarCorner() const { return far_; }

private:
    glm::ivec2 Turn(int x, int z) const;

    int grad_;
    int sin_;
    int cos_;
    bool flipX_;
    bool flipZ_;
    glm::ivec2 shift_;
    glm::ivec2 low_;
    glm::ivec2 far_;
};

}  // namespace game
