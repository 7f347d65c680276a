#pragma once

#include <vector>

#include "tools/layoutgen/Furnisher.h"

namespace tools {

// The room kinds of a floor type (0 to 7): the first is its main room, the rest fill the others.
const std::vector<RoomKind>& RoomKindsOfType(int typeIndex);

} // namespace tools
