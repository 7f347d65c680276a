#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/foundation/GameDataRecords.h"
#include "game/foundation/OddFloor.h"
#include "game/foundation/Palette.h"

namespace game {

// Game data that cannot be read; the message names the file and the entry.
class GameDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the game-data records from their JSON by field name. A key the file leaves out leaves the
// field at its default; a key of the wrong kind is a GameDataError naming `file` and the entry.
class GameDataReader {
public:
    using Json = nlohmann::ordered_json;

    // Parses JSON text; a syntax error names the file.
    static Json Parse(const std::string& text, const std::string& file);

    static Palettes ReadPalettes(const Json& json, const std::string& file);
    static Palette ReadPalette(const Json& json, const std::string& file);
    static Layouts ReadLayouts(const Json& json, const std::string& file);
    static std::vector<BonusLayout> ReadBonusFloors(const Json& json, const std::string& file);
    static Blocks ReadBlocks(const Json& json, const std::string& file);
    static TiersPreview ReadTiersPreview(const Json& json, const std::string& file);
    static OrderedMap<CharacterData> ReadCharacters(const Json& json, const std::string& file);
    // The "floors" list of odd floors; each names its kind ("CAKE" to "PIZZA"), its bonus layout,
    // the layout's text key and its two sprites, none of them left out.
    static std::vector<OddFloor> ReadOddFloors(const Json& json, const std::string& file);
};

}  // namespace game
