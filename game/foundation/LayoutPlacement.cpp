/*
 * Maps layout cells to grid cells: the constructor fixes the rotation, shift and corners once, and
 * Place then only repeats Turn and adds the shift.
 */
#include "game/foundation/LayoutPlacement.h"

#include <cmath>
#include <utility>

namespace game {

LayoutPlacement::LayoutPlacement(glm::ivec3 size, int deg, bool flipX, bool flipZ)
    : grad_(((deg % 360) + 360) % 360), flipX_(flipX), flipZ_(flipZ) {
    // Rounding gives exactly -1, 0 or 1 at quarter turns; an angle of -90 has already become 270.
    double radians = grad_ * 0.017453292;
    sin_ = static_cast<int>(std::lround(std::sin(radians)));
    cos_ = static_cast<int>(std::lround(std::cos(radians)));
    glm::ivec2 centre = Turn(size.x / 2, size.z / 2);
    shift_ = glm::ivec2(PIVOT) - centre;
    glm::ivec2 turned{size.x, size.z};
    if (grad_ % 180 != 0) std::swap(turned.x, turned.y);
    glm::ivec2 v{PIVOT, PIVOT};
    glm::ivec2 h{turned.x / 2, turned.y / 2};
    if (grad_ == 270 || grad_ == 180) h.x = turned.x - h.x - 1;
    if (grad_ == 180 || grad_ == 90) h.y = turned.y - h.y - 1;
    if (flipX_) h.y = turned.y - h.y - 1;
    if (flipZ_) h.x = turned.x - h.x - 1;
    // An unturned, unflipped width of 30 has a half of 15, so the low edge would be -1; moving
    // shift_ and v together keeps cells and corners in step.
    if (v.x - h.x < 0) ++shift_.x, ++v.x;
    if (v.y - h.y < 0) ++shift_.y, ++v.y;
    low_ = v - h;
    far_ = v + h;
}

glm::ivec2 LayoutPlacement::Turn(int x, int z) const {
    int dx = x - PIVOT;
    int dz = z - PIVOT;
    glm::ivec2 cell{PIVOT + cos_ * dx + sin_ * dz, PIVOT + cos_ * dz - sin_ * dx};
    if (flipX_) cell.y = 2 * PIVOT - cell.y;
    if (flipZ_) cell.x = 2 * PIVOT - cell.x;
    return cell;
}

glm::ivec2 LayoutPlacement::Place(int x, int z) const {
    return Turn(x, z) + shift_;
}

}  // namespace game
