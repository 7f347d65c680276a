#pragma once

#include "tools/layoutgen/FloorPlan.h"

namespace tools {

// Puts a straight flight of stairs, two cells wide, along a wall of one of the plan's rooms (or
// of the whole inside when there are no rooms yet). The steps climb one level per cell from
// level 1 to the level under the ceiling, which is left open above them. Returns false when no
// room has space for the flight.
bool PlaceStairs(FloorPlan& plan);

} // namespace tools
