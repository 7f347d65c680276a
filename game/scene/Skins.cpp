/*
 * Builds a Skins record from parsed JSON in one call. FromJson visits the three fields in turn and
 * leaves a missing or null one empty, while Names checks and copies each list of strings. The
 * first wrong kind found throws, so no half-filled record gets out.
 */
#include "game/scene/Skins.h"

#include <stdexcept>

namespace game {

namespace {

// `where` is the path so far and grows on the way down: for file "f", a number at the start of the
// second type list reads "f: types[1][0]: is not a string".
std::vector<std::string> Names(const nlohmann::ordered_json& value, const std::string& where) {
    if (!value.is_array()) throw std::runtime_error(where + ": is not an array");
    std::vector<std::string> names;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string())
            throw std::runtime_error(where + "[" + std::to_string(i) + "]: is not a string");
        names.push_back(value[i].get<std::string>());
    }
    return names;
}

}  // namespace

Skins Skins::FromJson(const nlohmann::ordered_json& json, const std::string& file) {
    if (!json.is_object()) throw std::runtime_error(file + ": root: is not an object");
    Skins skins;
    if (auto types = json.find("types"); types != json.end() && !types->is_null()) {
        if (!types->is_array()) throw std::runtime_error(file + ": types: is not an array");
        for (std::size_t i = 0; i < types->size(); ++i) {
            skins.types.push_back(Names((*types)[i], file + ": types[" + std::to_string(i) + "]"));
        }
    }
    if (auto layouts = json.find("layouts"); layouts != json.end() && !layouts->is_null()) {
        if (!layouts->is_object()) throw std::runtime_error(file + ": layouts: is not an object");
        for (const auto& [name, list] : layouts->items())
            skins.layouts[name] = Names(list, file + ": layouts." + name);
    }
    if (auto bonus = json.find("bonus"); bonus != json.end() && !bonus->is_null()) {
        skins.bonus = Names(*bonus, file + ": bonus");
    }
    return skins;
}

}  // namespace game
