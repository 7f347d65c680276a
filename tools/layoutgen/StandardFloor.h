#pragma once

#include <string>

#include "tools/layoutgen/LayoutSource.h"

namespace tools {

// The shape of an ordinary floor of a floor type.
struct StandardRecipe {
    std::string name;
    int typeIndex = 0;
    uint64_t seed = 0;
    int width = 16;
    int depth = 16;
    int height = 5;
    int rooms = 4;
    int windowSpacing = 3;
    int windowRows = 1;
    bool chest = false;
    int cutCorner = -1;  // corner cut away for an L-shaped floor, -1 for none
    int cutWidth = 0;
    int cutDepth = 0;
};

// Walls with windows, rooms with doors, a stairwell, furnished rooms with character places and a
// ceiling. A seed whose plan has no space for the stairs moves on to the next seed; the seed used
// is the one recorded in the result.
LayoutSource GenerateStandard(const StandardRecipe& recipe);

} // namespace tools
