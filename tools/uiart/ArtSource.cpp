/*
 * Loads a folder of JSON files into painted sprites and the lists that give their order. Load goes
 * through the files twice: first it gathers the symbols, then ReadFile takes the sprite files,
 * fills in their variables and passes one sprite at a time to ReadSprite. Sprites are painted as
 * they are read, so the symbols must be complete before the first of them. Pages and SpritesOf
 * then split the result by page.
 */
#include "tools/uiart/ArtSource.h"

#include <algorithm>
#include <stdexcept>

#include "tools/artcommon/SourceFile.h"
#include "tools/uiart/LayerReader.h"

namespace uiart {
namespace fs = std::filesystem;

namespace {

constexpr int MAX_SPRITE_SIDE = 1024;

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::runtime_error(where + ": " + problem);
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the order of atlases, pages and
    // sprites the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<PaintedSprite> ArtSource::SpritesOf(const std::string& page) const {
    std::vector<PaintedSprite> own;
    for (const PaintedSprite& sprite : sprites_) {
        if (sprite.page == page) own.push_back(sprite);
    }
    return own;
}

// Goes by the atlases, not the sprites, so an atlas made only of references still brings its page
// into the list.
std::vector<std::string> ArtSource::Pages() const {
    std::vector<std::string> pages;
    for (const AtlasList& atlas : atlases_) {
        if (std::find(pages.begin(), pages.end(), atlas.page) == pages.end()) pages.push_back(atlas.page);
    }
    return pages;
}

ArtSource ArtSource::Load(const fs::path& folder) {
    ArtSource source;
    std::vector<fs::path> files = JsonFiles(folder);
    for (const fs::path& file : files) {
        Json json = tools::ReadJson(file);
        if (!json.contains("symbols")) continue;
        // A file with symbols may hold nothing else, since ReadFile skips it whole.
        CheckKeys(json, {"symbols"}, file.string());
        for (const auto& [name, symbol] : json["symbols"].items()) {
            if (source.symbols_.count(name)) Fail(file.string(), "symbol '" + name + "' is defined twice");
            source.symbols_[name] = symbol;
        }
    }
    for (const fs::path& file : files) source.ReadFile(file);
    return source;
}

void ArtSource::ReadFile(const fs::path& path) {
    Json json = tools::ReadJson(path);
    if (json.contains("symbols")) return;
    const std::string where = path.string();
    CheckKeys(json, {"atlas", "page", "sprites", "refs", "each"}, where);
    if (!json.contains("atlas") || !json["atlas"].is_string()) Fail(where, "names no \"atlas\"");
    if (json.contains("page") && !json["page"].is_string()) Fail(where, "'page' must be a name");
    AtlasList atlas{json["atlas"].get<std::string>(), json.value("page", std::string(DEFAULT_PAGE)), {}};
    if (atlas.name != path.stem().string())  // the build names its outputs after the files
        Fail(where, "atlas '" + atlas.name + "' must be in a file named " + atlas.name + ".json");
    for (const AtlasList& other : atlases_) {
        if (other.name == atlas.name) Fail(where, "atlas '" + atlas.name + "' comes from two files");
    }
    if (json.contains("refs")) {
        // References go in before the atlas's own sprites and so take the lowest indices.
        for (const Json& ref : json["refs"]) atlas.sprites.push_back(ref.get<std::string>());
    }
    const Json sprites = json.value("sprites", Json::array());
    // "each" repeats the sprites once per entry, with the entry as the variables.
    const Json each = json.value("each", Json::array({Json::object()}));
    // Without "each" the single empty entry runs the list once. Two entries and three sprites give
    // six sprites: all three for the first entry, then all three for the second.
    for (const Json& variables : each) {
        for (const Json& sprite : sprites) {
            Json filled;
            try {
                filled = LayerReader::Substitute(sprite, variables);
            } catch (const std::exception& error) {
                // Substitute knows only the variable at fault, so the place is added here. The
                // name shown is still the unfilled one.
                Fail(where + ": sprite '" + sprite.value("name", "?") + "'", error.what());
            }
            std::string name = filled.value("name", "");
            ReadSprite(filled, atlas, where + ": sprite '" + name + "'");
            // Comes after ReadSprite, which has rejected an empty or repeated name by now.
            atlas.sprites.push_back(atlas.name + "/" + name);
        }
    }
    atlases_.push_back(std::move(atlas));
}

void ArtSource::ReadSprite(const Json& json, const AtlasList& list, const std::string& where) {
    CheckKeys(json, {"name", "size", "border", "layers", "use", "vars", "grey"}, where);
    const std::string& atlas = list.name;
    PaintedSprite sprite;
    sprite.atlas = atlas;
    sprite.page = list.page;
    sprite.name = json.value("name", "");
    if (sprite.name.empty()) Fail(where, "every sprite needs a name");
    // Names need to be unique only within an atlas, as entries are written "atlas/sprite".
    for (const PaintedSprite& other : sprites_) {
        if (other.atlas == atlas && other.name == sprite.name) Fail(where, "two sprites of that name");
    }
    if (json.contains("border")) {
        const Json& b = json["border"];
        if (!b.is_array() || b.size() != 4) Fail(where, "'border' must be [left, bottom, right, top]");
        sprite.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    if (json.contains("grey")) {
        std::string of = json["grey"].get<std::string>();
        // Looks only at sprites already read, so the original must stand earlier in the same
        // atlas. The copy needs no size or layers, and takes the original's border in place of its
        // own.
        auto original = std::find_if(sprites_.begin(), sprites_.end(),
                                     [&](const PaintedSprite& s) { return s.atlas == atlas && s.name == of; });
        if (original == sprites_.end()) Fail(where, "'grey' names no earlier sprite '" + of + "'");
        sprite.picture = original->picture.Greyed();
        sprite.border = original->border;
        sprites_.push_back(std::move(sprite));
        return;
    }
    const Json& size = json.value("size", Json());
    // A missing size arrives as null and fails here too. A number written as 64.0 counts as a
    // float and is refused.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer())
        Fail(where, "'size' must be [width, height] in whole pixels");
    int width = size[0].get<int>(), height = size[1].get<int>();
    if (width < 1 || height < 1 || width > MAX_SPRITE_SIDE || height > MAX_SPRITE_SIDE)
        Fail(where, "'size' must lie between 1 and " + std::to_string(MAX_SPRITE_SIDE));
    Json layers = json.value("layers", Json::array());
    if (json.contains("use")) {
        // Shorthand for a last layer that fits one symbol to the whole sprite: size [128, 64]
        // gives the box [0, 0, 128, 64]. Being appended, it is painted over the sprite's other
        // layers.
        Json use = {{"use", json["use"]}, {"box", {0, 0, width, height}}};
        if (json.contains("vars")) use["vars"] = json["vars"];
        layers.push_back(use);
    }
    sprite.picture = Picture(width, height);
    // Layers are painted in list order, so a later one covers an earlier one.
    for (const Layer& layer : LayerReader(symbols_).Read(layers, where)) Paint(sprite.picture, layer);
    sprites_.push_back(std::move(sprite));
}

}  // namespace uiart
