#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/foundation/Layout.h"

namespace game {

// What a content check found: errors fail it, warnings are only shown.
struct LayoutCheckReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Checks layout sources against the rules the game relies on.
class LayoutCheck {
public:
    // Two floors of this many rows fit the 40-row building window.
    static constexpr int MAX_ROWS = 19;
    // The save file indexes layout and palette names with one byte.
    static constexpr int MAX_NAMES = 255;

    // Size and cell bounds only: what the byte form and the building grid need.
    static std::vector<std::string> CheckBounds(const Floor& floor, const std::string& name);
    // Size, cell bounds and the outer-wall walk in every rotation and flip the generator uses. Each
    // problem is "<name>: <entry>: <problem>".
    static std::vector<std::string> CheckGeometry(const Floor& floor, const std::string& name);
    // Outer walls that the walk misses for one placement, as layout cells "(x, z)".
    static std::vector<std::string> UnreachedWalls(const Floor& floor, int deg, bool flipX, bool flipZ);
    // Every layout source in dir/layouts against the game data in dir/data (palettes, layouts,
    // bonus floors, characters, blocks and the palette files under Floors/Palettes).
    static LayoutCheckReport CheckFolder(const std::filesystem::path& dir);
};

}  // namespace game
