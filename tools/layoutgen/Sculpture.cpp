/*
 * Draws shapes into a floor plan. Discs and boxes all go through Cube, which adds to the
 * inner-wall list and blocks the cell, while Mosaic only changes floor slots and leaves cells
 * walkable.
 */
#include "tools/layoutgen/Sculpture.h"

#include <cmath>

namespace tools {

void Sculpture::Cube(int slot, int x, int y, int z, int d) {
    // Cubes on the wall ring or beyond are dropped, so shapes may overhang the edge.
    if (x < 1 || z < 1 || x > plan.Width() - 2 || z > plan.Depth() - 2) return;
    plan.out.floor.layout.innerWalls.push_back({slot, x, y, z, d});
    // Other tiles, such as stairs, keep their mark.
    if (plan.At(x, z) == Tile::OPEN || plan.At(x, z) == Tile::PASSABLE) plan.Set(x, z, Tile::BLOCKED);
}

void Sculpture::Disc(int slot, double cx, double cz, double radius, int y) {
    DiscBy([slot](int, int, double) { return slot; }, cx, cz, radius, y);
}

void Sculpture::DiscBy(const std::function<int(int, int, double)>& pick, double cx, double cz,
                       double radius, int y) {
    for (int z = 1; z < plan.Depth() - 1; ++z)
        for (int x = 1; x < plan.Width() - 1; ++x) {
            double dist = std::hypot(x - cx, z - cz);
            // Centre 8.5 with radius 1.6 gives 12 cells, a 4 by 4 square without its corners.
            if (dist <= radius) {
                int slot = pick(x, z, dist);
                if (slot >= 0) Cube(slot, x, y, z);
            }
        }
}

void Sculpture::Box(int slot, int x0, int z0, int x1, int z1, int y) {
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) Cube(slot, x, y, z);
}

void Sculpture::Mosaic(const std::function<int(int, int)>& pick) {
    for (int z = 1; z < plan.Depth() - 1; ++z)
        for (int x = 1; x < plan.Width() - 1; ++x) {
            int slot = pick(x, z);
            if (slot >= 0) plan.floorSlot[static_cast<size_t>(z * plan.Width() + x)] = slot;
        }
}

} // namespace tools
