#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/Layout.h"

namespace content {

// The content set as the tests read it from the source tree: the game-data JSON, every palette
// file, every layout source, the cost table and the art's model lists.
struct ContentSet {
    nlohmann::ordered_json palettes;
    nlohmann::ordered_json layouts;
    nlohmann::ordered_json bonusFloors;
    nlohmann::ordered_json oddFloors;
    nlohmann::ordered_json blocks;
    nlohmann::ordered_json tiersPreview;
    nlohmann::ordered_json characters;
    nlohmann::ordered_json skins;
    std::map<std::string, std::vector<std::string>> paletteFiles;
    std::map<std::string, game::Floor> sources;
    std::vector<std::vector<int>> costTable;
    std::set<std::string> models;
    std::set<std::string> prefabModels;
    std::set<std::string> sounds;  // sound names of the clip list (digits and dashes removed)
    std::set<std::string> interfaceSprites;  // "atlas/sprite" of every sprite of the interface art

    // Reads everything below `assetsDir` (data/, layouts/, art/); throws naming the file at fault.
    static ContentSet Load(const std::string& assetsDir);

    // A block kind the loader makes: a plain block or a material with a prefab ("oak_stairs").
    bool IsBlock(const std::string& name) const;
    bool IsWalkThrough(const std::string& name) const;
    std::vector<std::string> MainPalettes() const;
    bool IsMainPalette(const std::string& name) const;
    // "hall", the bonus floors and every type's layouts, in that order.
    const std::vector<std::string>& ListedLayouts() const { return listed; }
    // The palette a layout is built with: its bonus floor's own, else the first of tier 0.
    std::string PaletteShownWith(const std::string& layout) const;

private:
    std::vector<std::string> listed;
};

} // namespace content
