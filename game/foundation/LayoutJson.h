#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/foundation/Layout.h"

namespace game {

// A layout source that cannot be read; the message names the layout and the entry.
class LayoutSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON source form of a layout: {"size": {x, y, z}, "walls": [...], "layout": {lists}} with the
// record field names of Floor, Layout and BlockType. Missing lists are empty; missing d, y and the
// mirror flags are 0; a missing or null "i" is no item.
class LayoutJson {
public:
    // Reads a layout source; throws LayoutSourceError naming `name` and the entry at fault.
    static Floor FromJson(const nlohmann::ordered_json& source, std::string_view name);
    // Parses the text first (errors name the layout too).
    static Floor FromText(const std::string& text, std::string_view name);
    // The source form of a layout, lists in the record's declared order, defaults left out.
    static nlohmann::ordered_json ToJson(const Floor& floor);
};

}  // namespace game
