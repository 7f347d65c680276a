#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/foundation/FloorSettings.h"

namespace game {

// One floor type's saved state: its tier, its upgrade step within the tier and whether it is open.
struct FloorTypeSettingsV2 {
    int tier = 0;
    int pump = 1;
    bool isOpen = false;

    bool operator==(const FloorTypeSettingsV2&) const = default;
};

// The same state as older saves hold it; converted into FloorTypeSettingsV2 when read.
struct FloorTypeSettings {
    int tier = 0;
    int pump = 0;
    bool isOpen = false;
};

// A character the player owns: its key in the game data and its level.
struct CharacterSettings {
    std::string name;
    int level = 0;

    bool operator==(const CharacterSettings&) const = default;
};

// One location's saved state (0 the Earth, 1 the Moon): its purse, floor types, floor history,
// build queue, timestamp, reached milestones and characters. Data only.
struct LocationSettings {
    int index = 0;
    double points = 0;
    std::vector<double> resources;
    std::vector<FloorTypeSettingsV2> floorTypes;
    std::vector<FloorSettings> floorsHistory;  // oldest first
    int lastFloorCount = 0;                    // position of the build sequence in the newest floor
    std::vector<int> nextFloors;               // queue codes: 0..7 a type, -1 bonus, -2 odd floor
    int64_t lastTimestamp = 0;                 // ticks of 100 ns on the server clock; 0 when never set
    std::set<int> milestones;                  // reached milestone and landmark ids
    std::vector<CharacterSettings> characters;

    LocationSettings() = default;
    // A location from the data of an older save; each older floor-type record becomes the current
    // one with the same tier, pump and open flag.
    LocationSettings(int index, double points, std::vector<double> resources,
                     const std::vector<FloorTypeSettings>& floorTypes, std::vector<FloorSettings> floorsHistory,
                     int lastFloorCount, std::vector<int> nextFloors, int64_t lastTimestamp, std::set<int> milestones,
                     std::vector<CharacterSettings> characters);

    bool operator==(const LocationSettings&) const = default;
};

}  // namespace game
