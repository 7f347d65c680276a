#pragma once

#include <vector>

#include "tools/layoutgen/Catalogue.h"

namespace tools {

// The six odd floors: cake, mushroom, pigeon, helicopter, nyancat and pizza, drawn with the
// coloured cube slots of their own palettes.
std::vector<CatalogueEntry> OddFloors();

} // namespace tools
