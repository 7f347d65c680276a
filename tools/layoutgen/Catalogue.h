#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/layoutgen/LayoutSource.h"

namespace tools {

// One layout the game ships: its name and how to generate it.
struct CatalogueEntry {
    std::string name;
    std::function<LayoutSource()> generate;
};

// Every layout of the game: "hall", the bonus floors, the odd floors and the floors of each type.
std::vector<CatalogueEntry> Catalogue();

} // namespace tools
