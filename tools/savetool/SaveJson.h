#pragma once

#include <nlohmann/json.hpp>

#include "game/core/SettingsV2.h"

namespace savetool {

// A save root as JSON text a person can read and edit, field by field as the records hold it,
// and back. Reading names the field at fault ("locations[0].floorTypes[2].tier: not a whole
// number") and takes no field it does not know, so a typo is not silently dropped.
class SaveJson {
public:
    static nlohmann::ordered_json ToJson(const game::SettingsV2& settings);
    // Throws std::runtime_error naming the field.
    static game::SettingsV2 FromJson(const nlohmann::ordered_json& json);
};

}  // namespace savetool
