#pragma once

#include <array>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/BlockType.h"

namespace game {

// The eight block lists of a floor layout.
struct Layout {
    std::vector<BlockType> stairs;
    std::vector<BlockType> furniture;
    std::vector<BlockType> innerWalls;
    std::vector<BlockType> floor;
    std::vector<BlockType> doors;
    std::vector<BlockType> outerWalls;
    std::vector<BlockType> ceiling;
    std::vector<BlockType> bonus;

    bool operator==(const Layout&) const = default;
};

// The eight lists by member and field name, in the declared order.
using LayoutList = std::vector<BlockType> Layout::*;
inline constexpr std::array<std::pair<LayoutList, const char*>, 8> LAYOUT_LISTS{{
    {&Layout::stairs, "stairs"},
    {&Layout::furniture, "furniture"},
    {&Layout::innerWalls, "innerWalls"},
    {&Layout::floor, "floor"},
    {&Layout::doors, "doors"},
    {&Layout::outerWalls, "outerWalls"},
    {&Layout::ceiling, "ceiling"},
    {&Layout::bonus, "bonus"},
}};

// One stored floor layout: its wall ids, its block lists and its size (x wide, y levels, z deep).
struct Floor {
    std::vector<int> walls;
    Layout layout;
    glm::ivec3 size{0, 0, 0};

    bool operator==(const Floor&) const = default;
};

}  // namespace game
