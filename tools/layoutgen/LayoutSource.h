#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/Layout.h"

namespace tools {

using SourceCell = game::BlockType;

// A floor layout as the generator writes it, with the recipe and seed it came from so it can be
// generated again.
struct LayoutSource {
    std::string name;
    std::string recipe;
    uint64_t seed = 0;
    game::Floor floor;
};

// The layout as source JSON text: the fields of the layout record plus a "generator" note,
// one cell a line.
std::string ToJsonText(const LayoutSource& layout);

} // namespace tools
