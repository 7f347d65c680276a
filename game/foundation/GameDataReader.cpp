/*
 * Turns JSON text into the game-data records in two steps: Parse builds the JSON tree, and the
 * Read functions walk it and copy fields by name. Small typed readers check each value's kind and
 * are combined into readers for whole entries, which the generic map and list readers apply to
 * each element. A Where travels down with the walk and grows by one key or index per level, so a
 * failure anywhere throws an error that names the file and the exact entry. Keys that no reader
 * asks for are ignored.
 */
#include "game/foundation/GameDataReader.h"

#include <utility>

namespace game {

namespace {

using Json = GameDataReader::Json;

// The file being read and the path of the entry within it, for error messages.
class Where {
public:
    // Keeps a reference to the file name, not a copy, so the string must outlive this object and
    // those derived from it. The path is owned, because each level builds its own.
    Where(const std::string& file, std::string entry) : file_(file), entry_(std::move(entry)) {}
    // Returns a longer path and leaves this one unchanged, so siblings can share a parent. At the
    // root the key stands alone, without a leading dot; below it, "tiers" and "main" become
    // "tiers.main".
    Where Sub(const std::string& key) const {
        return Where(file_, entry_.empty() ? key : entry_ + "." + key);
    }
    Where At(std::size_t i) const { return Where(file_, entry_ + "[" + std::to_string(i) + "]"); }
    // Being noreturn, it lets callers go on after a failed check as if the check had passed,
    // without a return of their own.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw GameDataError(file_ + ": " + (entry_.empty() ? "root" : entry_) + ": " + problem);
    }

private:
    const std::string& file_;
    std::string entry_;
};

// Treats an explicit null like an absent key: both give nullptr, and the callers then keep their
// default. The pointer refers into `object`, so it is valid only while that JSON lives unchanged.
const Json* Field(const Json& object, const char* key, const Where& where) {
    if (!object.is_object()) where.Fail("is not an object");
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string Text(const Json& value, const Where& where) {
    if (!value.is_string()) where.Fail("is not a string");
    return value.get<std::string>();
}

// Writes to `out` only when the key is present, so the value it held before the call serves as the
// default.
void ReadText(const Json& object, const char* key, std::string& out, const Where& where) {
    if (const Json* value = Field(object, key, where)) out = Text(*value, where.Sub(key));
}

void ReadText(const Json& object, const char* key, std::optional<std::string>& out, const Where& where) {
    if (const Json* value = Field(object, key, where)) out = Text(*value, where.Sub(key));
}

void ReadInt(const Json& object, const char* key, int& out, const Where& where) {
    const Json* value = Field(object, key, where);
    if (!value) return;
    // A number written with a decimal point, such as 3.0, is parsed as floating point and fails
    // here as well.
    if (!value->is_number_integer()) where.Sub(key).Fail("is not an integer");
    out = value->get<int>();
}

void ReadBool(const Json& object, const char* key, bool& out, const Where& where) {
    const Json* value = Field(object, key, where);
    if (!value) return;
    if (!value->is_boolean()) where.Sub(key).Fail("is not true or false");
    out = value->get<bool>();
}

std::vector<std::string> TextList(const Json& value, const Where& where) {
    if (!value.is_array()) where.Fail("is not an array");
    std::vector<std::string> list;
    // The index goes into the path, so a number as the second entry of "order" is reported at
    // "order[1]".
    for (std::size_t i = 0; i < value.size(); ++i) list.push_back(Text(value[i], where.At(i)));
    return list;
}

void ReadTextList(const Json& object, const char* key, std::vector<std::string>& out, const Where& where) {
    if (const Json* value = Field(object, key, where)) out = TextList(*value, where.Sub(key));
}

// Reads an object as name and value pairs in the order of the file, which the ordered JSON type
// preserves. An absent field gives an empty map. `readOne` gets each value with the path that
// already includes its name.
template <class Value, class ReadOne>
OrderedMap<Value> ReadMap(const Json& object, const char* key, const Where& where, ReadOne readOne) {
    OrderedMap<Value> map;
    const Json* value = Field(object, key, where);
    if (!value) return map;
    Where inside = where.Sub(key);
    // Field checks only the object that holds the key, so the kind of the value itself is checked
    // here.
    if (!value->is_object()) inside.Fail("is not an object");
    for (const auto& [name, entry] : value->items()) map.emplace_back(name, readOne(entry, inside.Sub(name)));
    return map;
}

// The entries of an array field, each read by `readOne`; an absent field is an empty list.
template <class Value, class ReadOne>
std::vector<Value> ReadList(const Json& object, const char* key, const Where& where, ReadOne readOne) {
    std::vector<Value> list;
    const Json* value = Field(object, key, where);
    if (!value) return list;
    Where inside = where.Sub(key);
    if (!value->is_array()) inside.Fail("is not an array");
    for (std::size_t i = 0; i < value->size(); ++i) list.push_back(readOne((*value)[i], inside.At(i)));
    return list;
}

// The two coordinates are independent: a tile that gives only "u" keeps the default "v".
TextureCoordinates ReadTile(const Json& object, const Where& where) {
    TextureCoordinates tile;
    ReadInt(object, "u", tile.u, where);
    ReadInt(object, "v", tile.v, where);
    return tile;
}

void ReadTileField(const Json& object, const char* key, TextureCoordinates& out, const Where& where) {
    if (const Json* value = Field(object, key, where)) out = ReadTile(*value, where.Sub(key));
}

Block ReadBlock(const Json& object, const Where& where) {
    Block block;
    ReadText(object, "sound", block.sound, where);
    ReadText(object, "group", block.group, where);
    ReadBool(object, "chest", block.chest, where);
    // The faces sit one level deeper, so the path is extended to match and a bad tile is reported
    // under "texture.top" or "texture.side". Without "texture" both faces keep their defaults.
    if (const Json* texture = Field(object, "texture", where)) {
        ReadTileField(*texture, "top", block.texture.top, where.Sub("texture"));
        ReadTileField(*texture, "side", block.texture.side, where.Sub("texture"));
    }
    ReadBool(object, "walkthrough", block.walkthrough, where);
    ReadText(object, "material", block.material, where);
    ReadInt(object, "symmetry", block.symmetry, where);
    return block;
}

BonusLayout ReadBonusLayout(const Json& object, const Where& where) {
    BonusLayout layout;
    ReadText(object, "layout", layout.layout, where);
    ReadText(object, "palette", layout.palette, where);
    return layout;
}

// A text field that must be there and must not be empty.
std::string RequiredText(const Json& object, const char* key, const Where& where) {
    // The text starts empty and ReadText leaves it so for an absent or null key, so the one check
    // below covers those cases and an empty string.
    std::string text;
    ReadText(object, key, text, where);
    if (text.empty()) where.Sub(key).Fail("is missing");
    return text;
}

// Names must match exactly, including case: "PIZZA" is found, "pizza" fails. A new kind needs a
// row in the table and a mention in the error text.
NextFloorType OddKind(const std::string& name, const Where& where) {
    static const std::pair<const char*, NextFloorType> KINDS[] = {
        {"CAKE", NextFloorType::CAKE},           {"MUSHROOM", NextFloorType::MUSHROOM},
        {"PIGEON", NextFloorType::PIGEON},       {"HELICOPTER", NextFloorType::HELICOPTER},
        {"NYANCAT", NextFloorType::NYANCAT},     {"PIZZA", NextFloorType::PIZZA}};
    for (const auto& [kindName, kind] : KINDS) {
        if (name == kindName) return kind;
    }
    where.Fail("'" + name + "' is not an odd floor's kind (CAKE, MUSHROOM, PIGEON, HELICOPTER, NYANCAT, PIZZA)");
}

OddFloor ReadOddFloor(const Json& object, const Where& where) {
    OddFloor odd;
    // The name is checked for presence first and then looked up, with the path extended so that an
    // unknown kind is reported at the field, as in "floors[2].floor".
    odd.floor = OddKind(RequiredText(object, "floor", where), where.Sub("floor"));
    odd.layout = RequiredText(object, "layout", where);
    odd.translationKey = RequiredText(object, "translationKey", where);
    odd.iconSprite = RequiredText(object, "iconSprite", where);
    odd.imageSprite = RequiredText(object, "imageSprite", where);
    return odd;
}

}  // namespace

Json GameDataReader::Parse(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Translates the library's exception, so that callers handle bad syntax and bad content as
        // the same error type; the library's message is kept at the end.
        throw GameDataError(file + ": not valid JSON: " + error.what());
    }
}

Palettes GameDataReader::ReadPalettes(const Json& json, const std::string& file) {
    Where root(file, "");
    Palettes palettes;
    ReadTextList(json, "order", palettes.order, root);
    palettes.tiers = ReadMap<Tier>(json, "tiers", root, [](const Json& entry, const Where& where) {
        Tier tier;
        ReadTextList(entry, "main", tier.main, where);
        // The list is assigned only when the key is present, so a tier without "bonus" keeps the
        // record's default, while an empty array assigns an empty list.
        if (const Json* bonus = Field(entry, "bonus", where))
            tier.bonus = TextList(*bonus, where.Sub("bonus"));
        return tier;
    });
    return palettes;
}

Palette GameDataReader::ReadPalette(const Json& json, const std::string& file) {
    Palette palette;
    ReadTextList(json, "palette", palette.palette, Where(file, ""));
    return palette;
}

Layouts GameDataReader::ReadLayouts(const Json& json, const std::string& file) {
    Where root(file, "");
    Layouts layouts;
    ReadTextList(json, "order", layouts.order, root);
    // TextList already has the signature `readOne` needs, so it is passed directly; each type's
    // value must be an array of strings.
    layouts.types = ReadMap<std::vector<std::string>>(json, "types", root, TextList);
    return layouts;
}

std::vector<BonusLayout> GameDataReader::ReadBonusFloors(const Json& json, const std::string& file) {
    return ReadList<BonusLayout>(json, "floors", Where(file, ""), ReadBonusLayout);
}

std::vector<OddFloor> GameDataReader::ReadOddFloors(const Json& json, const std::string& file) {
    return ReadList<OddFloor>(json, "floors", Where(file, ""), ReadOddFloor);
}

Blocks GameDataReader::ReadBlocks(const Json& json, const std::string& file) {
    Where root(file, "");
    Blocks blocks;
    // Prefabs and blocks have the same fields and share one reader, so a field added to ReadBlock
    // is read for both.
    blocks.prefabs = ReadMap<Block>(json, "prefabs", root, ReadBlock);
    blocks.materials = ReadMap<Mat>(json, "materials", root, [](const Json& entry, const Where& where) {
        Mat mat;
        ReadText(entry, "sound", mat.sound, where);
        ReadTileField(entry, "texture", mat.texture, where);
        return mat;
    });
    blocks.blocks = ReadMap<Block>(json, "blocks", root, ReadBlock);
    return blocks;
}

TiersPreview GameDataReader::ReadTiersPreview(const Json& json, const std::string& file) {
    Where root(file, "");
    TiersPreview preview;
    preview.preview =
        ReadMap<TiersPreview::Preview>(json, "preview", root, [](const Json& entry, const Where& where) {
            TiersPreview::Preview one;
            ReadTextList(entry, "main", one.main, where);
            // A nested map: here "bonus" is an object of texts by name, and passing the entry's
            // own path keeps errors complete, as in "preview.<name>.bonus.<key>".
            one.bonus = ReadMap<std::string>(entry, "bonus", where, Text);
            return one;
        });
    ReadTextList(json, "loading", preview.loading, root);
    return preview;
}

OrderedMap<CharacterData> GameDataReader::ReadCharacters(const Json& json, const std::string& file) {
    return ReadMap<CharacterData>(
        json, "characters", Where(file, ""), [](const Json& entry, const Where& where) {
            CharacterData data;
            ReadText(entry, "mesh", data.mesh, where);
            ReadInt(entry, "floor", data.floor, where);
            // Read as a plain integer first, because the cast to the enum below checks nothing.
            // Starting at 0 makes an absent key mean kind 0.
            int bonus = 0;
            ReadInt(entry, "bonus", bonus, where);
            // SOFT_CURRENCY is the highest kind accepted, so 4 passes while 5 and -1 fail. A kind
            // added after it needs this bound and the message changed.
            if (bonus < 0 || bonus > static_cast<int>(CharacterBoost::SOFT_CURRENCY)) {
                where.Sub("bonus").Fail("is " + std::to_string(bonus) + ", not a bonus kind 0 to 4");
            }
            data.bonus = static_cast<CharacterBoost>(bonus);
            // Uses the same reader as the bonus floors, so both accept the same two fields;
            // without the key the record's default layout stays.
            if (const Json* layout = Field(entry, "layout", where))
                data.layout = ReadBonusLayout(*layout, where.Sub("layout"));
            ReadInt(entry, "rank", data.rank, where);
            ReadBool(entry, "tap", data.tap, where);
            return data;
        });
}

}  // namespace game
