#pragma once

#include <string>
#include <vector>

#include "game/foundation/Layout.h"

namespace tools {

// One layout of the sheet: its name, the group it belongs to (a floor type, "bonus" or "other"),
// the block names of the palette it is shown with, and the layout itself.
struct SheetEntry {
    std::string name;
    std::string group;
    std::vector<std::string> palette;
    game::Floor floor;
};

// Reads every layout in `layoutDir` (sources "*.json" or binary files without extension) and
// orders them as the game data lists them: "hall", the bonus floors, then each floor type's
// layouts; layouts the data does not list come last. Throws with the file name at fault.
std::vector<SheetEntry> ReadSheetEntries(const std::string& layoutDir, const std::string& dataDir);

} // namespace tools
