// The check of a save against the game data, apart from the checks that need none.
#include <set>
#include <string>

#include "game/core/ByteReader.h"
#include "game/core/SaveChecks.h"
#include "game/foundation/ResourcesController.h"

namespace game {
namespace {

[[noreturn]] void Unknown(int location, const std::string& what) {
    throw SaveFormatError("location " + std::to_string(location) + ": " + what);
}

}  // namespace

// Looks names up by loading them: whatever standard exception the game data throws is turned into
// a SaveFormatError that names the location, so callers handle one error type.
void SaveChecks::CheckNames(const SettingsV2& settings, const ResourcesController& data) {
    // Histories repeat the same few names over many floors, so each name is looked up once per
    // call.
    std::set<std::string> checked;
    for (const LocationSettings& location : settings.locations) {
        for (const FloorSettings& floor : location.floorsHistory) {
            // The prefixes keep the two kinds apart: a layout and a palette both called "a" are
            // stored as "la" and "pa", and both get looked up.
            if (checked.insert("l" + floor.layoutName).second) {
                try {
                    data.LoadFloor(floor.layoutName);
                } catch (const std::exception&) {
                    Unknown(location.index, "unknown layout '" + floor.layoutName + "'");
                }
            }
            if (checked.insert("p" + floor.paletteName).second) {
                try {
                    data.GetPaletteSettings(floor.paletteName);
                } catch (const std::exception&) {
                    Unknown(location.index, "unknown palette '" + floor.paletteName + "'");
                }
            }
        }
    }
}

}  // namespace game
