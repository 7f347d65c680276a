/*
 * Builds a location from older save data, moving the containers passed by value into place and
 * converting the floor types one by one.
 */
#include "game/core/LocationSettings.h"

namespace game {

LocationSettings::LocationSettings(int index, double points, std::vector<double> resources,
                                   const std::vector<FloorTypeSettings>& floorTypes,
                                   std::vector<FloorSettings> floorsHistory, int lastFloorCount,
                                   std::vector<int> nextFloors, int64_t lastTimestamp, std::set<int> milestones,
                                   std::vector<CharacterSettings> characters)
    : index(index),
      points(points),
      resources(std::move(resources)),
      floorsHistory(std::move(floorsHistory)),
      lastFloorCount(lastFloorCount),
      nextFloors(std::move(nextFloors)),
      lastTimestamp(lastTimestamp),
      milestones(std::move(milestones)),
      characters(std::move(characters)) {
    this->floorTypes.reserve(floorTypes.size());
    // The braces fill the record by position, so this line depends on the order tier, pump, isOpen
    // in FloorTypeSettingsV2. `this->` reaches the member hidden by the parameter.
    for (const FloorTypeSettings& old : floorTypes) this->floorTypes.push_back({old.tier, old.pump, old.isOpen});
}

}  // namespace game
