#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The "skins" game data: skin names by floor-type index, by layout name, and for bonus characters.
struct Skins {
    std::vector<std::vector<std::string>> types;
    std::map<std::string, std::vector<std::string>> layouts;
    std::vector<std::string> bonus;

    // Fills the record by field name; a field of the wrong kind throws std::runtime_error naming `file`.
    static Skins FromJson(const nlohmann::ordered_json& json, const std::string& file);
};

}  // namespace game
