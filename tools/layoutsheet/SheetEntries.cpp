/*
 * Collects the layouts for the sheet by matching the files in a folder with the lists in the game
 * data. Listed fixes the order, group and palette of the known names; ReadSheetEntries then takes
 * the matching file for each and puts the files left over at the end. Layouts are read either as
 * JSON text or in the binary format, depending on the extension.
 */
#include "tools/layoutsheet/SheetEntries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "game/foundation/LayoutFormat.h"
#include "game/foundation/LayoutJson.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Binary mode keeps the bytes unchanged, which matters because binary layouts are read through
// here too.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ordered_json ReadJson(const fs::path& path) { return engine::Json::Parse(ReadFile(path), path.string()); }

// The position in the returned list is the block id, so the order in the file must be kept.
std::vector<std::string> PaletteNames(const std::string& dataDir, const std::string& palette) {
    return ReadJson(fs::path(dataDir) / "Floors/Palettes" / (palette + ".json"))["palette"]
        .get<std::vector<std::string>>();
}

// The file name without its extension serves as the layout's name for both formats.
game::Floor ReadLayout(const fs::path& path) {
    std::string name = path.stem().string();
    if (path.extension() == ".json") return game::LayoutJson::FromText(ReadFile(path), name);
    std::string bytes = ReadFile(path);
    return game::LayoutFormat::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), name);
}

// Layout name -> (group, palette name), in the order the game data lists them.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>> Listed(const std::string& dataDir) {
    ordered_json palettes = ReadJson(fs::path(dataDir) / "palettes.json");
    ordered_json layouts = ReadJson(fs::path(dataDir) / "layouts.json");
    ordered_json bonus = ReadJson(fs::path(dataDir) / "bonus_floors.json");
    std::string tier0 = palettes["order"][0];
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> listed;
    // The hall is not looked up in the layout lists; it gets the first main palette of the first
    // tier.
    listed.push_back({"hall", {"hall", palettes["tiers"][tier0]["main"][0]}});
    for (const auto& b : bonus["floors"]) listed.push_back({b["layout"], {"bonus", b["palette"]}});
    int typeIndex = 0;
    for (const auto& type : layouts["order"]) {
        // Show each type with a palette of its own index's tier, so the sheet shows the tiers too.
        size_t tier = std::min<size_t>(static_cast<size_t>(typeIndex++), palettes["order"].size() - 1);
        std::string palette = palettes["tiers"][palettes["order"][tier].get<std::string>()]["main"][0];
        for (const auto& name : layouts["types"][type.get<std::string>()])
            listed.push_back({name, {type, palette}});
    }
    return listed;
}

} // namespace

std::vector<SheetEntry> ReadSheetEntries(const std::string& layoutDir, const std::string& dataDir) {
    // Keyed by name without extension, so a listed name finds its file in either format, and one
    // name gives one entry.
    std::map<std::string, fs::path> files;
    for (const auto& file : fs::directory_iterator(layoutDir))
        if (file.is_regular_file()) files[file.path().stem().string()] = file.path();
    std::vector<SheetEntry> entries;
    std::string fallback;
    for (const auto& [name, info] : Listed(dataDir)) {
        // Taken before the file check, so the hall's palette is there for unlisted layouts even
        // when the hall has no file.
        if (fallback.empty()) fallback = info.second;
        auto file = files.find(name);
        // A listed layout without a file is left out of the sheet without an error.
        if (file == files.end()) continue;
        entries.push_back({name, info.first, PaletteNames(dataDir, info.second), ReadLayout(file->second)});
        // Removing each used file means that exactly the unlisted ones remain for the loop below,
        // and that a name listed twice is shown once.
        files.erase(file);
    }
    // The map is sorted, so these come out in order of name.
    for (const auto& [name, path] : files)
        entries.push_back({name, "other", PaletteNames(dataDir, fallback), ReadLayout(path)});
    return entries;
}

} // namespace tools
