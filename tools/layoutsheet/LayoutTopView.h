#pragma once

#include <string>
#include <vector>

#include "game/foundation/Layout.h"
#include "tools/layoutsheet/SheetImage.h"

namespace tools {

// Colours of the top view, one per kind of cell; also drawn as the sheet's legend.
struct ViewKey {
    const char* label;
    Rgb colour;
};
const std::vector<ViewKey>& ViewKeys();

// Draws a layout seen from above into the square at (x, y) holding the 30 by 30 grid at `cell`
// pixels a cell: floor tiles, outer walls (windows lighter), inner walls, doors, stairs (darker
// going up), furniture, paintings, character places, chests and bonus objects. `palette` gives
// the block name of each id, so character places ("npc") and chests can be told apart.
void DrawTopView(SheetImage& image, int x, int y, int cell, const game::Floor& floor,
                 const std::vector<std::string>& palette);

} // namespace tools
