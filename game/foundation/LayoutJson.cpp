/*
 * Converts layouts between JSON and Floor. FromText parses the text and passes the result to
 * FromJson, which checks the type of each value before reading it and throws a LayoutSourceError
 * naming the layout and entry at the first problem. ToJson is the reverse and leaves out fields
 * that FromJson fills in with defaults. Both use LAYOUT_LISTS for the list names, so a list added
 * there is read and written without further changes.
 */
#include "game/foundation/LayoutJson.h"

#include <array>

namespace game {

namespace {

using nlohmann::ordered_json;

[[noreturn]] void Fail(std::string_view name, const std::string& entry, const std::string& problem) {
    throw LayoutSourceError("Layout '" + std::string(name) + "': " + entry + ": " + problem);
}

// Returns 0 for an optional key that is absent or null, the same value ToJson omits. A required
// key must be present, so 0 has to be written out for it.
int ReadInt(const ordered_json& object, const char* key, bool required, std::string_view name,
            const std::string& entry) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        if (required) Fail(name, entry, std::string("missing \"") + key + "\"");
        return 0;
    }
    // The test is on the JSON type, so 1.0 is refused although its value is whole.
    if (!found->is_number_integer()) Fail(name, entry, std::string("\"") + key + "\" is not an integer");
    // Read into a wide type and limited to a million either way, so the cast to int cannot cut the
    // value. Limits such as the grid size are left to LayoutCheck.
    auto value = found->get<long long>();
    if (value < -1000000 || value > 1000000)
        Fail(name, entry, std::string("\"") + key + "\" is out of range");
    return static_cast<int>(value);
}

// Requires id, x and z, while y, d and the mirror fields default to 0. Whether the cell lies
// inside the floor is not tested here.
BlockType ReadCell(const ordered_json& cell, std::string_view name, const std::string& entry) {
    if (!cell.is_object()) Fail(name, entry, "is not an object");
    BlockType result;
    result.id = ReadInt(cell, "id", true, name, entry);
    result.x = ReadInt(cell, "x", true, name, entry);
    result.y = ReadInt(cell, "y", false, name, entry);
    result.z = ReadInt(cell, "z", true, name, entry);
    result.d = ReadInt(cell, "d", false, name, entry);
    result.xs = ReadInt(cell, "xs", false, name, entry);
    result.zs = ReadInt(cell, "zs", false, name, entry);
    result.ys = ReadInt(cell, "ys", false, name, entry);
    auto item = cell.find("i");
    // A null item counts as no item, but an empty string is kept as one.
    if (item != cell.end() && !item->is_null()) {
        if (!item->is_string()) Fail(name, entry, "\"i\" is not a string");
        result.i = item->get<std::string>();
    }
    return result;
}

}  // namespace

Floor LayoutJson::FromJson(const ordered_json& source, std::string_view name) {
    if (!source.is_object()) Fail(name, "root", "is not an object");
    Floor floor;
    auto size = source.find("size");
    if (size == source.end() || !size->is_object()) Fail(name, "size", "missing or not an object");
    floor.size = {ReadInt(*size, "x", true, name, "size"), ReadInt(*size, "y", true, name, "size"),
                  ReadInt(*size, "z", true, name, "size")};
    // Missing or null walls leave the list empty; another type that is not an array is an error.
    if (auto walls = source.find("walls"); walls != source.end() && !walls->is_null()) {
        if (!walls->is_array()) Fail(name, "walls", "is not an array");
        for (std::size_t i = 0; i < walls->size(); ++i) {
            const ordered_json& id = (*walls)[i];
            if (!id.is_number_integer()) Fail(name, "walls[" + std::to_string(i) + "]", "is not an integer");
            floor.walls.push_back(id.get<int>());
        }
    }
    auto layout = source.find("layout");
    // A source with only a size and walls is accepted and gives a floor with eight empty lists.
    if (layout == source.end() || layout->is_null()) return floor;
    if (!layout->is_object()) Fail(name, "layout", "is not an object");
    // Lists are looked up by name, so their order in the source does not matter. Names outside
    // LAYOUT_LISTS are not looked at.
    for (const auto& [list, listName] : LAYOUT_LISTS) {
        auto cells = layout->find(listName);
        if (cells == layout->end() || cells->is_null()) continue;
        if (!cells->is_array()) Fail(name, listName, "is not an array");
        for (std::size_t i = 0; i < cells->size(); ++i) {
            (floor.layout.*list)
                .push_back(
                    ReadCell((*cells)[i], name, std::string(listName) + "[" + std::to_string(i) + "]"));
        }
    }
    return floor;
}

Floor LayoutJson::FromText(const std::string& text, std::string_view name) {
    ordered_json source;
    try {
        // The library's parse error is rethrown as a LayoutSourceError, so a caller such as
        // ReadSources has one type to catch for bad text and bad structure.
        source = ordered_json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw LayoutSourceError("Layout '" + std::string(name) + "': not valid JSON: " + error.what());
    }
    return FromJson(source, name);
}

// Uses ordered_json so that keys come out in the order they are added here, which gives the same
// floor the same text each time.
ordered_json LayoutJson::ToJson(const Floor& floor) {
    ordered_json result;
    result["size"] = {{"x", floor.size.x}, {"y", floor.size.y}, {"z", floor.size.z}};
    result["walls"] = floor.walls;
    ordered_json lists = ordered_json::object();
    for (const auto& [list, listName] : LAYOUT_LISTS) {
        ordered_json cells = ordered_json::array();
        for (const BlockType& cell : floor.layout.*list) {
            ordered_json entry = {{"id", cell.id}, {"x", cell.x}, {"y", cell.y}, {"z", cell.z}};
            // Zero fields are dropped to keep entries short, and ReadInt restores them as 0. y is
            // written even when it is 0.
            if (cell.d != 0) entry["d"] = cell.d;
            if (cell.xs != 0) entry["xs"] = cell.xs;
            if (cell.zs != 0) entry["zs"] = cell.zs;
            if (cell.ys != 0) entry["ys"] = cell.ys;
            if (cell.i) entry["i"] = *cell.i;
            cells.push_back(std::move(entry));
        }
        // Empty lists are written too, as empty arrays.
        lists[listName] = std::move(cells);
    }
    result["layout"] = std::move(lists);
    return result;
}

}  // namespace game
