/*
 * Loads the game's content from an assets folder into one object and answers questions about names
 * in it. Load does all the reading: JSON tables, layout sources, the cost table and plain lists of
 * names. The lookups after it work only on what is in memory, so they show the files as they were
 * at loading. A file that cannot be opened throws with its path, except that a missing list of
 * names counts as empty.
 */
#include "tests/content/ContentSet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Json.h"
#include "game/foundation/LayoutJson.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ordered_json ReadJson(const fs::path& path) { return engine::Json::Parse(ReadText(path), path.string()); }

std::set<std::string> ReadLines(const fs::path& path) {
    std::set<std::string> lines;
    std::istringstream in(fs::exists(path) ? ReadText(path) : "");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.insert(line);
    return lines;
}

// Tab-separated integers, one row per line. A blank line gives an empty row, so a row's index
// stays in step with its line in the file.
std::vector<std::vector<int>> ReadCostTable(const fs::path& path) {
    std::vector<std::vector<int>> rows;
    std::istringstream in(ReadText(path));
    for (std::string line; std::getline(in, line);) {
        std::vector<int> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) {
            size_t used = 0;
            row.push_back(std::stoi(field, &used));
            // stoi stops at the first character that is no digit, so the rest of the field is
            // checked: "12 \r" passes, while "1.5" is read as 1 and refused for its ".5".
            if (field.find_first_not_of(" \r", used) != std::string::npos)
                throw std::runtime_error(path.string() + ": line " + std::to_string(rows.size() + 1) + ": \"" + field + "\" is no integer");
        }
        rows.push_back(row);
    }
    return rows;
}

// "atlas/sprite" of each sprite the art files paint, with an atlas's repeated sprites once per entry
// ("{name}" replaced by the entry's name).
std::set<std::string> ReadSpriteNames(const fs::path& art) {
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(art)) {
        if (file.path().extension() != ".json" || file.path().stem().string().ends_with("symbols")) continue;
        const ordered_json atlas = ReadJson(file.path());
        if (!atlas.contains("sprites")) continue;
        const std::string prefix = atlas.value("atlas", file.path().stem().string()) + "/";
        // An atlas without "each" gets a single empty entry, so its sprites go through the same
        // loop exactly once.
        const ordered_json entries = atlas.contains("each") ? atlas["each"] : ordered_json::array({ordered_json::object()});
        for (const auto& entry : entries) {
            for (const auto& sprite : atlas["sprites"]) {
                std::string name = sprite["name"].get<std::string>();
                // 6 is the length of "{name}", and only its first occurrence is replaced:
                // "door_{name}" with an entry named "oak" becomes "door_oak".
                if (auto at = name.find("{name}"); at != std::string::npos) name.replace(at, 6, entry.value("name", ""));
                names.insert(prefix + name);
            }
        }
    }
    return names;
}

} // namespace

ContentSet ContentSet::Load(const std::string& assetsDir) {
    fs::path root(assetsDir), data = root / "data";
    ContentSet c;
    c.palettes = ReadJson(data / "palettes.json");
    c.layouts = ReadJson(data / "layouts.json");
    c.bonusFloors = ReadJson(data / "bonus_floors.json");
    c.oddFloors = ReadJson(data / "odd_floors.json");
    c.blocks = ReadJson(data / "blocks.json");
    c.tiersPreview = ReadJson(data / "tiers_preview.json");
    c.characters = ReadJson(data / "characters.json");
    c.skins = ReadJson(data / "skins.json");
    // Directories are listed in no fixed order; keying by the file's stem makes the result
    // independent of it.
    for (const auto& file : fs::directory_iterator(data / "Floors/Palettes"))
        c.paletteFiles[file.path().stem().string()] = ReadJson(file.path())["palette"].get<std::vector<std::string>>();
    for (const auto& file : fs::directory_iterator(root / "layouts"))
        if (file.path().extension() == ".json")
            c.sources[file.path().stem().string()] = game::LayoutJson::FromText(ReadText(file.path()), file.path().stem().string());
    c.costTable = ReadCostTable(data / "cost_and_profit.txt");
    c.models = ReadLines(root / "art/models.txt");
    c.interfaceSprites = ReadSpriteNames(root / "ui/art");
    c.prefabModels = ReadLines(root / "art/prefabs.txt");
    for (std::string clip : ReadLines(root / "art/sounds.txt")) {
        // Numbered variants of a clip fall together under one name: "step1" and "step2" both
        // become "step".
        std::erase_if(clip, [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) || ch == '-'; });
        c.sounds.insert(clip);
    }
    // The hall comes first, then the bonus floors, then each type's layouts in the order the table
    // gives. A layout named twice is listed twice.
    c.listed.push_back("hall");
    for (const auto& f : c.bonusFloors["floors"]) c.listed.push_back(f["layout"]);
    for (const auto& type : c.layouts["order"])
        for (const auto& name : c.layouts["types"][type.get<std::string>()]) c.listed.push_back(name);
    return c;
}

// A name is a block if it is listed itself or is a material, an underscore and a known prefab.
// Every material is tried, so names with several underscores work: "dark_oak_stair" fails as
// "dark" plus "oak_stair" but passes as "dark_oak" plus "stair", if those are listed.
bool ContentSet::IsBlock(const std::string& name) const {
    if (blocks["blocks"].contains(name)) return true;
    for (const auto& [material, m] : blocks["materials"].items())
        if (name.size() > material.size() + 1 && name.compare(0, material.size() + 1, material + "_") == 0 &&
            blocks["prefabs"].contains(name.substr(material.size() + 1)))
            return true;
    return false;
}

// A listed block answers for itself. Otherwise the first prefab, in file order, whose name ends
// the given one decides, whatever stands before it. Unknown names and a missing flag give false.
bool ContentSet::IsWalkThrough(const std::string& name) const {
    if (blocks["blocks"].contains(name)) return blocks["blocks"][name].value("walkthrough", false);
    for (const auto& [prefab, p] : blocks["prefabs"].items())
        if (name.size() > prefab.size() && name.compare(name.size() - prefab.size(), prefab.size(), prefab) == 0)
            return p.value("walkthrough", false);
    return false;
}

// Tiers follow their order in the file, and a palette used by several tiers appears once for each.
std::vector<std::string> ContentSet::MainPalettes() const {
    std::vector<std::string> names;
    for (const auto& [tier, t] : palettes["tiers"].items())
        for (const auto& p : t["main"]) names.push_back(p);
    return names;
}

bool ContentSet::IsMainPalette(const std::string& name) const {
    std::vector<std::string> names = MainPalettes();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A bonus floor brings its own palette; any other layout gets the first main palette of the first
// tier in "order". That tier must exist and have at least one main palette, since nothing is
// checked here.
std::string ContentSet::PaletteShownWith(const std::string& layout) const {
    for (const auto& f : bonusFloors["floors"])
        if (f["layout"] == layout) return f["palette"];
    return palettes["tiers"][palettes["order"][0].get<std::string>()]["main"][0];
}

} // namespace content
