#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/LocationSettings.h"
#include "game/foundation/FloorSettings.h"

namespace game {

// The first generation of the save record (one location, no characters), as the older formats
// hold it; converted into SettingsV2 when read. The fields that a conversion needs are optional so
// that a record lacking them is told apart from an empty one.
struct SettingsV1 {
    int version = 1;
    double points = 0;
    std::optional<std::vector<double>> resources;
    std::optional<std::vector<FloorSettings>> floorsHistory;
    int lastFloorCount = 0;
    std::optional<std::vector<FloorTypeSettings>> floorTypes;
    std::vector<int> nextFloors;
    int tutorialSteps = 0;
    int64_t lastTimestamp = 0;
    std::optional<std::vector<std::string>> keptStrings;
    std::optional<std::vector<int>> milestones;
    int hard = 0;
};

}  // namespace game
