#pragma once

#include <filesystem>

namespace tools {

// The scenery meshes, made from code with a fixed seed (the same bytes every build):
//   Models/Scenery/earth_ground  the island the building stands on: a plateau just above the water,
//                                beaches and a sea floor falling away to the horizon
//   Models/Scenery/island        a small hilly island, its base below the water
//   Models/Scenery/moon_ground   a wide plain of low swells
//   Models/Scenery/crater        a crater's rim and bowl, for the Moon's ground
//   Models/Scenery/asteroid1..3  lumpy rocks
// Heights are in cells; the earth ground's plateau is centred on the origin.
void WriteSceneryMeshes(const std::filesystem::path& resources);

} // namespace tools
