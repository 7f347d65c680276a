#pragma once

#include <functional>

#include "tools/layoutgen/FloorPlan.h"

namespace tools {

// Helpers that draw shapes of plain cubes (kept in the inner-wall list) and floor mosaics.
struct Sculpture {
    FloorPlan& plan;

    // One cube (turned by d, for slots that are models); its column becomes an obstacle for walking.
    void Cube(int slot, int x, int y, int z, int d = 0);
    // A filled disc of cubes at level y; `pick` may choose the slot per cell (by distance).
    void Disc(int slot, double cx, double cz, double radius, int y);
    void DiscBy(const std::function<int(int x, int z, double dist)>& pick, double cx, double cz,
                double radius, int y);
    // A filled rectangle of cubes at level y.
    void Box(int slot, int x0, int z0, int x1, int z1, int y);
    // Floor tile slot of every inner cell chosen by `pick` (return -1 to keep the current one).
    void Mosaic(const std::function<int(int x, int z)>& pick);
};

} // namespace tools
