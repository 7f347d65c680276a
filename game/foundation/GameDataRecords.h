#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/MeshBlock.h"

namespace game {

// A map that keeps its entries in the order the data file lists them.
template <class Value>
using OrderedMap = std::vector<std::pair<std::string, Value>>;

// Finds an entry of an ordered map by name, or nullptr.
template <class Value>
const Value* FindEntry(const OrderedMap<Value>& map, const std::string& name) {
    for (const auto& [key, value] : map) {
        if (key == name) return &value;
    }
    return nullptr;
}

// One tier of palettes: its main list and an optional bonus list (never loaded as palettes).
struct Tier {
    std::vector<std::string> main;
    std::optional<std::vector<std::string>> bonus;
};

// "palettes": tier names by tier index and the tiers by name.
struct Palettes {
    std::vector<std::string> order;
    OrderedMap<Tier> tiers;
};

// "layouts": floor-type names by index and each type's layout names.
struct Layouts {
    std::vector<std::string> order;
    OrderedMap<std::vector<std::string>> types;
};

// A layout with the palette it is always built with.
struct BonusLayout {
    std::string layout;
    std::string palette;
};

// One entry of "blocks": a model block, a plain block or the defaults of a material.
struct Block {
    std::string sound;
    std::optional<std::string> group;
    bool chest = false;
    TextureParam texture;
    bool walkthrough = false;
    std::optional<std::string> material;
    int symmetry = 0;
};

// A material of "blocks": its sound and atlas tile.
struct Mat {
    std::string sound;
    TextureCoordinates texture;
};

// "blocks": model blocks combined with every material, the materials, and the plain blocks.
struct Blocks {
    OrderedMap<Block> prefabs;
    OrderedMap<Mat> materials;
    OrderedMap<Block> blocks;
};

// "tiers_preview": blocks shown in a tier's upgrade preview, and on the loading screen.
struct TiersPreview {
    struct Preview {
        std::vector<std::string> main;
        OrderedMap<std::string> bonus;
    };
    OrderedMap<Preview> preview;
    std::vector<std::string> loading;
};

// What a character's bonus does.
enum class CharacterBoost {
    GLOBAL_SPEED_BOOST = 0,
    SPEED_BOOST = 1,
    MONEY_BOOST = 2,
    HARD_CURRENCY = 3,
    SOFT_CURRENCY = 4
};

// One entry of "characters".
struct CharacterData {
    std::string mesh;
    int floor = 0;  // floor-type index, -1 for every type
    CharacterBoost bonus = CharacterBoost::GLOBAL_SPEED_BOOST;
    std::optional<BonusLayout> layout;
    int rank = 0;
    bool tap = false;
};

}  // namespace game
