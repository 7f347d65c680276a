#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/LocationSettings.h"

namespace game {

// A saved boost remainder: which boost (0 the double speed) and its whole seconds left.
struct BoosterSettings {
    int index = 0;
    int64_t value = 0;

    bool operator==(const BoosterSettings&) const = default;
};

// The save versions read and written, in one place.
struct SettingsVersion {
    static constexpr int LAST = 5;            // what every save writes
    static constexpr int OLDEST_CURRENT = 4;  // the oldest version of the current record read as is
};

// The save root: the player's gems, tutorial progress, saved boost remainders, carried strings and
// one record per location, in location order. Data only.
struct SettingsV2 {
    int version = SettingsVersion::LAST;
    int hard = 0;
    int tutorialSteps = 0;
    std::optional<std::vector<BoosterSettings>> boosters;  // none when no boost was running
    std::vector<LocationSettings> locations;
    std::set<std::string> keptStrings;  // carried from load to save unchanged
    int lastLocation = 0;

    // The floors built in all locations together.
    int TotalFloors() const;

    bool operator==(const SettingsV2&) const = default;
};

}  // namespace game
