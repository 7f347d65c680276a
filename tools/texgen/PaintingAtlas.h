#pragma once

#include "tools/texgen/Canvas.h"

namespace tools {

// Pictures in the painting atlas; the atlas has 8 x 8 tiles and the last one holds the frame.
constexpr int PAINTING_COUNT = 63;

// Paints the painting atlas: 512 x 512, tiles of 64 pixels, picture a at tile (a mod 8, a div 8)
// with tile rows counted from the bottom, and the frame texture at tile (7, 7). Every picture
// carries its own gilt frame at its rim.
Canvas PaintPaintingAtlas();

} // namespace tools
