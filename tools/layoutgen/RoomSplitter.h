#pragma once

#include "tools/layoutgen/FloorPlan.h"

namespace tools {

// Divides the inside of the plan into up to `maxRooms` rooms by inner walls, each wall with one
// door, so every room is reachable. Rooms narrower than `minSide` are not split further.
void SplitRooms(FloorPlan& plan, int maxRooms, int minSide);

} // namespace tools
