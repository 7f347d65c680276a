#pragma once

#include <filesystem>

#include "tools/artcommon/TileTable.h"
#include "tools/texgen/Canvas.h"

namespace tools {

// Paints the block atlas: every tile of the table by its style (tilestyles.json: tile name ->
// {"pattern", "colours"}). Tile (u, v) lands at pixel column 32 u and, since v counts from the
// bottom, pixel row 32 (31 - v). Places no tile names stay fully transparent. Throws
// std::runtime_error naming the style file and the tile for a tile without a style, a style
// without a tile, an unknown pattern or too few colours.
Canvas PaintBlockAtlas(const TileTable& tiles, const std::filesystem::path& styles);

} // namespace tools
