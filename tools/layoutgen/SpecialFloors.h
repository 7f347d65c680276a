#pragma once

#include <vector>

#include "tools/layoutgen/Catalogue.h"

namespace tools {

// The ground floor "hall", the bonus floors and the odd floors, each drawn by its own recipe.
std::vector<CatalogueEntry> SpecialFloors();

} // namespace tools
