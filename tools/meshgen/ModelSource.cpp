/*
 * Reads box models from JSON and resolves their tile names, throwing at the first mistake.
 * ReadModelSource walks the models, then the prefabs, then the textured models, and ReadModel does
 * the shared work: it finds the box list, reads the slots and hands each box to ReadBox with a
 * Context for lookups and messages. Textured models first build a tile table of their own and then
 * take the same path.
 */
#include "tools/meshgen/ModelSource.h"

#include <map>
#include <stdexcept>

#include "tools/artcommon/SourceFile.h"

namespace tools {

namespace {

using Json = nlohmann::ordered_json;
using Slots = std::map<std::string, std::string>;

// Holds references, so the tile table and the slots must outlive it. ReadModel makes a new one for
// each box so that messages can give the box's number, counted from 1.
struct Context {
    const TileTable& tiles;
    std::string where;  // file and model, for messages
    const Slots& slots;
    bool prefab;
};

using Kind = ModelDefinition::Kind;

[[noreturn]] void Fail(const Context& c, const std::string& what) { throw std::runtime_error(c.where + ": " + what); }

glm::vec3 ReadCorner(const Context& c, const Json& box, const char* key) {
    const auto it = box.find(key);
    if (it == box.end() || !it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number())
        Fail(c, std::string("\"") + key + "\" must be three numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// A prefab returns before the value is looked at, so its tile names are not checked. A name such
// as "$frame" is looked up in the slots as "frame", once only: what the slot holds goes to the
// tile table as it stands.
Tile ResolveTile(const Context& c, const Json& value) {
    if (c.prefab) return {};
    if (!value.is_string()) Fail(c, "a tile must be a name");
    std::string name = value.get<std::string>();
    if (!name.empty() && name[0] == '$') {
        const auto slot = c.slots.find(name.substr(1));
        if (slot == c.slots.end()) Fail(c, "slot \"" + name + "\" is not filled");
        name = slot->second;
    }
    return c.tiles.Get(name, c.where);
}

Box ReadBox(const Context& c, const Json& json) {
    if (!json.is_object()) Fail(c, "a box must be an object");
    Box box;
    box.from = ReadCorner(c, json, "from");
    box.to = ReadCorner(c, json, "to");
    Tile* sides[] = {&box.north, &box.south, &box.west, &box.east};
    // The array order is the override order, from broad to narrow, whatever order the JSON uses:
    // "tile" A, "side" B and "top" C leave the bottom with A, the four sides with B and the top
    // with C.
    const std::pair<const char*, std::vector<Tile*>> keys[] = {
        {"tile", {&box.top, &box.bottom, &box.north, &box.south, &box.west, &box.east}},
        {"side", {sides, sides + 4}},
        {"top", {&box.top}},       {"bottom", {&box.bottom}}, {"north", {&box.north}},
        {"south", {&box.south}},   {"west", {&box.west}},     {"east", {&box.east}},
    };
    bool anyTile = false;
    for (const auto& [key, faces] : keys) {
        if (!json.contains(key)) continue;
        const Tile tile = ResolveTile(c, json[key]);
        for (Tile* face : faces) *face = tile;
        anyTile = true;
    }
    if (!anyTile && !c.prefab) Fail(c, "a box needs a \"tile\"");
    if (json.contains("fit")) {
        if (json["fit"] != "stretch" && json["fit"] != "project") Fail(c, "\"fit\" must be \"stretch\" or \"project\"");
        box.fit = json["fit"] == "stretch" ? UvFit::STRETCH : UvFit::PROJECT;
    }
    return box;
}

// Without "slots" the map is empty, which fails only when a tile asks for a slot. Slots that no
// tile asks for are ignored.
Slots ReadSlots(const std::string& where, const Json& model) {
    Slots slots;
    if (!model.contains("slots")) return slots;
    if (!model["slots"].is_object()) throw std::runtime_error(where + ": \"slots\" must be an object");
    for (const auto& [slot, tile] : model["slots"].items()) {
        if (!tile.is_string()) throw std::runtime_error(where + ": slot \"" + slot + "\" must name a tile");
        slots[slot] = tile.get<std::string>();
    }
    return slots;
}

ModelDefinition ReadModel(const std::string& file, const std::string& name, const Json& model, const Json& shapes,
                          const TileTable& tiles, Kind kind) {
    const bool prefab = kind == Kind::PREFAB;
    const std::string where = file + ": model \"" + name + "\"";
    if (!model.is_object()) throw std::runtime_error(where + " must be an object");
    const Json* boxes = nullptr;
    // A model's own boxes win over a shape. The pointer refers into model or shapes, which both
    // outlive it, so a shared shape is not copied.
    if (model.contains("boxes")) {
        boxes = &model["boxes"];
    } else if (model.contains("shape")) {
        const auto shape = shapes.find(model["shape"].is_string() ? model["shape"].get<std::string>() : "");
        if (shape == shapes.end()) throw std::runtime_error(where + ": unknown shape " + model["shape"].dump());
        boxes = &*shape;
    }
    if (!boxes || !boxes->is_array() || boxes->empty())
        throw std::runtime_error(where + " needs \"boxes\" or a \"shape\" with boxes");
    const Slots slots = ReadSlots(where, model);
    ModelDefinition definition{name, {}, kind};
    for (std::size_t i = 0; i < boxes->size(); ++i) {
        const Context context{tiles, where + ", box " + std::to_string(i + 1), slots, prefab};
        definition.boxes.push_back(ReadBox(context, (*boxes)[i]));
    }
    return definition;
}

// The tile table of a textured model: its grid size and tile names.
TileTable ReadOwnTiles(const std::string& where, const Json& model, int& grid) {
    // The type check comes before get<int>, so a fraction such as 2.5 is refused instead of cut to
    // 2.
    if (!model.contains("grid") || !model["grid"].is_number_integer() || model["grid"].get<int>() < 1)
        throw std::runtime_error(where + " needs a whole \"grid\" of at least 1");
    grid = model["grid"].get<int>();
    if (!model.contains("tiles") || !model["tiles"].is_object()) throw std::runtime_error(where + " needs \"tiles\"");
    TileTable own;
    for (const auto& [tile, at] : model["tiles"].items()) {
        if (!at.is_array() || at.size() != 2 || !at[0].is_number_integer() || !at[1].is_number_integer() ||
            at[0].get<int>() < 0 || at[0].get<int>() >= grid || at[1].get<int>() < 0 || at[1].get<int>() >= grid)
            throw std::runtime_error(where + ": tile \"" + tile + "\" must be [u, v] inside the grid");
        own.Set(tile, {at[0].get<int>(), at[1].get<int>()});
    }
    return own;
}

} // namespace

ModelDefinition ReadTexturedModel(const std::string& file, const std::string& name, const Json& model) {
    int grid = 0;
    const TileTable own = ReadOwnTiles(file + ": model \"" + name + "\"", model, grid);
    // The empty shapes object means a textured model must bring its own "boxes"; a "shape" alone
    // fails as unknown. ReadModel leaves the grid at its default, so it is set afterwards.
    ModelDefinition definition = ReadModel(file, name, model, Json::object(), own, Kind::TEXTURED);
    definition.grid = grid;
    return definition;
}

std::vector<ModelDefinition> ReadModelSource(const std::filesystem::path& path, const TileTable& tiles) {
    const Json json = ReadJson(path);
    const std::string file = path.string();
    const Json shapes = json.value("shapes", Json::object());
    std::vector<ModelDefinition> models;
    // Both sections must be present, though either may be an empty object; "shapes" and "textured"
    // may be left out.
    for (const auto& [section, kind] : {std::pair{"models", Kind::MODEL}, std::pair{"prefabs", Kind::PREFAB}}) {
        if (!json.contains(section) || !json[section].is_object())
            throw std::runtime_error(file + ": needs an object \"" + section + "\"");
        for (const auto& [name, model] : json[section].items())
            models.push_back(ReadModel(file, name, model, shapes, tiles, kind));
    }
    // Kept in a variable because items() refers to the object it is called on, and a temporary
    // could be gone before the loop body runs.
    const Json textured = json.value("textured", Json::object());
    for (const auto& [name, model] : textured.items()) models.push_back(ReadTexturedModel(file, name, model));
    return models;
}

} // namespace tools
