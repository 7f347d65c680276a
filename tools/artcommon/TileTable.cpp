/*
 * Loads the name-to-position table of atlas tiles and looks tiles up by name. Load checks each
 * entry for shape, range and a place of its own before storing it, so a table it returns has no
 * two names on one tile. Any failure throws, and no partly filled table gets out.
 */
#include "tools/artcommon/TileTable.h"

#include <stdexcept>

#include "tools/artcommon/SourceFile.h"

namespace tools {

TileTable TileTable::Load(const std::filesystem::path& path) {
    const nlohmann::ordered_json json = ReadJson(path);
    if (!json.is_object()) throw std::runtime_error(path.string() + ": expected an object of tiles");
    TileTable table;
    std::map<std::pair<int, int>, std::string> taken;
    for (const auto& [name, entry] : json.items()) {
        const std::string where = path.string() + ": tile \"" + name + "\"";
        if (!entry.is_object() || !entry.contains("u") || !entry.contains("v") || !entry["u"].is_number_integer() ||
            !entry["v"].is_number_integer())
            throw std::runtime_error(where + " needs integer \"u\" and \"v\"");
        const Tile tile{entry["u"].get<int>(), entry["v"].get<int>()};
        if (tile.u < 0 || tile.u >= TILES || tile.v < 0 || tile.v >= TILES)
            throw std::runtime_error(where + " lies outside the 32 x 32 atlas");
        // When the place is taken, emplace keeps the earlier entry, so at->second is the name that
        // claimed it first.
        const auto [at, fresh] = taken.emplace(std::pair{tile.u, tile.v}, name);
        if (!fresh) throw std::runtime_error(where + " shares its place with \"" + at->second + "\"");
        table.tiles_[name] = tile;
    }
    return table;
}

// The user text only opens the error message, to show who asked for the missing tile.
Tile TileTable::Get(const std::string& name, const std::string& user) const {
    const auto it = tiles_.find(name);
    if (it == tiles_.end()) throw std::runtime_error(user + ": unknown tile \"" + name + "\"");
    return it->second;
}

} // namespace tools
