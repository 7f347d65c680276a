#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/artcommon/TileTable.h"
#include "tools/meshgen/BoxModel.h"

namespace tools {

// One model to generate: its resource name and its boxes with their tiles resolved.
struct ModelDefinition {
    enum class Kind {
        MODEL,     // "Models/Blocks/<name>", tiles of the block atlas
        PREFAB,    // "Models/Blocks/<name>", textured by tile (0, 0); the game adds the material's tile
        TEXTURED,  // the resource path is the name, tiles of a texture of its own
    };
    std::string name;
    std::vector<Box> boxes;
    Kind kind = Kind::MODEL;
    int grid = TileTable::TILES;  // tiles across the texture

    // The resource path, without extension.
    std::string Path() const { return kind == Kind::TEXTURED ? name : "Models/Blocks/" + name; }
};

// Reads the model sources (assets/art/models.json):
//   "shapes":  name -> list of boxes, whose tile names may be slots "$frame" filled by each model
//   "models":  name -> {"boxes": [...]} or {"shape": name, "slots": {"frame": tile, ...}}
//   "prefabs": name -> {"boxes": [...]} or {"shape": ...}; every face gets tile (0, 0)
// A box: "from" and "to" corners in sixteenths (x, z from -8 to 8, y from 0 up); tile names "tile"
// (every face), "side" (the four sides), "top", "bottom", "north" (+z), "south" (-z), "west" (-x),
// "east" (+x), later keys overriding earlier ones in that order; "fit": "stretch" to show the whole
// tile once per face. Furniture faces -x with its back at +x, like a painting on a wall.
// "textured": resource path -> {"grid": n, "tiles": {name: [u, v]}, "boxes": [...]}, meshes on a
// texture of their own (chest template, characters) whose tile names come from that table.
// Errors name the file, the model and the box.
std::vector<ModelDefinition> ReadModelSource(const std::filesystem::path& path, const TileTable& tiles);

// One model on a texture of its own: {"grid": n, "tiles": {name: [u, v]}, "boxes": [...]}, read
// as the "textured" entries are; errors name the file and the model.
ModelDefinition ReadTexturedModel(const std::string& file, const std::string& name, const nlohmann::ordered_json& model);

} // namespace tools
