#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tools {

// One tile of the 32 x 32 block atlas: column u and row v (v = 0 is the bottom row).
struct Tile {
    int u = 0;
    int v = 0;
    bool operator==(const Tile&) const = default;
};

// The atlas tile table (assets/art/tiles.json): tile name -> position.
class TileTable {
public:
    static constexpr int TILES = 32;

    // Reads the table; throws std::runtime_error naming the file and the entry at fault
    // (a position outside the atlas, two names on one tile).
    static TileTable Load(const std::filesystem::path& path);

    // The tile of that name; throws std::runtime_error naming `user` when there is none.
    Tile Get(const std::string& name, const std::string& user) const;
    bool Has(const std::string& name) const { return tiles_.count(name) != 0; }
    // Adds or replaces a tile (for the small grids of textures other than the atlas).
    void Set(const std::string& name, Tile tile) { tiles_[name] = tile; }
    const std::map<std::string, Tile>& All() const { return tiles_; }

private:
    std::map<std::string, Tile> tiles_;
};

} // namespace tools
