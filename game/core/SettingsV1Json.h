#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/core/SettingsV1.h"

namespace game {

// Fills a first-generation record from its JSON or BSON document by field name. Numbers may be
// stored as integers or doubles (BSON writers differ); a field of the wrong kind throws
// SaveFormatError naming it, a missing one keeps its default.
class SettingsV1Json {
public:
    static SettingsV1 Read(const nlohmann::json& root);
};

}  // namespace game
