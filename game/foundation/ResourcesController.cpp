/*
 * Loads the game's data tables into memory, checks them against each other and then answers
 * lookups for palettes, layouts, blocks, characters and chest materials. Load reads palettes
 * first, because layouts and block warnings are checked against them, and characters last, because
 * their own floors need loaded layouts and palettes. A broken table ends the load with an error
 * that names the entry at fault, while a missing block model or an unknown palette entry is only
 * logged. Later lookups lean on these checks and follow some table entries without testing them
 * again. Random choices go through Draw, and palette choices also remember the last pick.
 */
#include "game/foundation/ResourcesController.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MeshData.h"
#include "engine/core/MeshFile.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/GameDataReader.h"
#include "game/foundation/LayoutFormat.h"
#include "game/foundation/Localization.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Reads a JSON resource, naming it in every error.
template <class Record, class ReadFn>
Record ReadResource(const std::string& path, ReadFn read) {
    std::string text;
    try {
        text = engine::Resources::LoadText(path);
    } catch (const std::exception& error) {
        // Whatever the loader throws becomes a GameDataError here. Parsing stays outside the try,
        // so its errors keep their own type and text.
        throw GameDataError(path + ": cannot be read: " + error.what());
    }
    return read(GameDataReader::Parse(text, path), path);
}

// A missing group differs from every string below, so it ends as FURNITURE, just as an unknown
// name does.
BlockGroup GroupOf(const std::optional<std::string>& group) {
    if (group == "solid") return BlockGroup::SOLID;
    if (group == "door") return BlockGroup::DOOR;
    if (group == "translucent") return BlockGroup::TRANSLUCENT;
    if (group == "npc") return BlockGroup::NPC;
    return BlockGroup::FURNITURE;
}

// The order of the tests decides: the name "painting" beats the group, and a named group beats the
// mesh, so a door with a model is DOOR and not CUSTOM.
BlockModelType ModelTypeOf(const std::string& name, const std::optional<std::string>& group, bool hasMesh) {
    if (name == "painting") return BlockModelType::PAINTING;
    if (group == "door") return BlockModelType::DOOR;
    if (group == "npc") return BlockModelType::NPC;
    if (group == "translucent") return BlockModelType::TRANSLUCENT;
    return hasMesh ? BlockModelType::CUSTOM : BlockModelType::BLOCK;
}

// A model's geometry with its texture coordinates moved onto one atlas tile.
std::shared_ptr<engine::MeshData> WithTile(const engine::MeshData& model, TextureCoordinates tile) {
    // The geometry is copied because one prefab model serves every material; shifting the
    // coordinates in place would add up from one material to the next.
    auto mesh = std::make_shared<engine::MeshData>();
    mesh->positions = model.positions;
    mesh->indices = model.indices;
    mesh->normals = model.normals;
    // One tile is 1/32 of the atlas, so tile (8, 4) moves the coordinates by (0.25, 0.125).
    glm::vec2 shift(tile.u / 32.0f, tile.v / 32.0f);
    mesh->uv0.reserve(model.uv0.size());
    for (const glm::vec2& uv : model.uv0) mesh->uv0.push_back(uv + shift);
    return mesh;
}

// Furniture, doors and characters are drawn from a model of their own; solid and see-through
// blocks are textured cubes, and a painting is made by the painting mesh.
bool NeedsOwnMesh(const std::string& name, const Block& block) {
    return !block.material && block.group != "solid" && block.group != "translucent" && name != "painting";
}

// Being noreturn, it lets callers use a pointer or iterator right after the check that calls it.
// The parts join as "palettes: order: lists no tiers".
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw GameDataError(where + ": " + problem);
}

}  // namespace

// Null means that no such model exists and leaves the decision to ReadBlockTypes: a prefab without
// a model ends the load, a plain block goes on without one.
ResourcesController::MeshLoader ResourcesController::DefaultMeshLoader() {
    return [](const std::string& path) -> std::shared_ptr<engine::MeshData> {
        if (!engine::Resources::Exists(path)) return nullptr;
        return std::make_shared<engine::MeshData>(engine::MeshFile::Load(path));
    };
}

void ResourcesController::Load() {
    if (attempted_) return;
    // Set before the reads, so a load that throws is not tried again: later calls return at once
    // and loaded_ stays as it was. The read methods below depend on each other's results and must
    // keep this order. None of them fills oddFloors, so CheckBonusFloors covers only the entries
    // put there before Load.
    attempted_ = true;
    Controller::resources = this;
    ReadPalette();
    ReadLevels();
    ReadBlockTypes();
    ReadTiersPreview();
    ReadCharacters();
    loaded_ = true;
}

void ResourcesController::ReadPalette() {
    allPalettes = ReadResource<Palettes>("palettes", GameDataReader::ReadPalettes);
    if (allPalettes.order.empty()) Fail("palettes: order", "lists no tiers");
    for (std::size_t i = 0; i < allPalettes.order.size(); ++i) {
        // GetNameOfTier picks names from this order and TierAt dereferences the tier found for
        // them, so each ordered name has to exist.
        if (!FindEntry(allPalettes.tiers, allPalettes.order[i])) {
            Fail("palettes: order[" + std::to_string(i) + "]",
                 "tier '" + allPalettes.order[i] + "' is not in tiers");
        }
    }
    const Tier* bonus = FindEntry(allPalettes.tiers, "bonus");
    if (!bonus) Fail("palettes: tiers", "the tier \"bonus\" is missing");
    auto readMain = [this](const std::string& tierName, const Tier& tier) {
        // PickPalette draws an index below the size of this list, which needs at least one entry.
        if (tier.main.empty()) Fail("palettes: tiers." + tierName + ".main", "is empty");
        for (const std::string& name : tier.main) {
            std::string path = PALETTES_PATH + name;
            auto palette =
                std::make_shared<Palette>(ReadResource<Palette>(path, GameDataReader::ReadPalette));
            if (palette->palette.empty()) Fail(path, "palette is empty");
            // Palettes are keyed by name alone, so tiers that list the same name share one entry.
            // Only main lists are loaded; names in a tier's bonus list are not.
            palettes[name] = std::move(palette);
        }
    };
    for (const auto& [tierName, tier] : allPalettes.tiers) readMain(tierName, tier);
    readMain("bonus", *bonus);
}

// namedBy says which table entry asked for the layout, so that an error points at the data to
// correct and not just at the layout.
void ResourcesController::LoadLayout(const std::string& name, const std::string& namedBy) {
    std::string path = LAYOUTS_PATH + name;
    std::vector<uint8_t> bytes;
    try {
        bytes = engine::Resources::LoadBytes(path);
    } catch (const std::exception& error) {
        Fail(namedBy, "layout '" + name + "' cannot be read: " + error.what());
    }
    try {
        floors[name] = std::make_shared<const Floor>(LayoutFormat::Decode(bytes, name));
    } catch (const LayoutFormatError& error) {
        Fail(namedBy, error.what());
    }
}

void ResourcesController::ReadLevels() {
    allLayouts = ReadResource<Layouts>("layouts", GameDataReader::ReadLayouts);
    bonusLayouts = ReadResource<std::vector<BonusLayout>>("bonus_floors", GameDataReader::ReadBonusFloors);
    if (allLayouts.order.empty()) Fail("layouts: order", "lists no floor types");
    for (std::size_t i = 0; i < allLayouts.order.size(); ++i) {
        if (!FindEntry(allLayouts.types, allLayouts.order[i])) {
            Fail("layouts: order[" + std::to_string(i) + "]",
                 "type '" + allLayouts.order[i] + "' is not in types");
        }
    }
    LoadLayout("hall", "the ground floor");
    for (std::size_t i = 0; i < bonusLayouts.size(); ++i) {
        // If two entries name the same layout, the later one replaces the earlier in this map,
        // while bonusLayouts keeps both.
        bonusFloorsLayouts[bonusLayouts[i].layout] = bonusLayouts[i];
        LoadLayout(bonusLayouts[i].layout, "bonus_floors: floors[" + std::to_string(i) + "]");
    }
    for (const auto& [type, names] : allLayouts.types) {
        if (names.empty()) Fail("layouts: types." + type, "lists no layouts");
        for (std::size_t i = 0; i < names.size(); ++i) {
            LoadLayout(names[i], "layouts: types." + type + "[" + std::to_string(i) + "]");
        }
    }
    // More types than FLOOR_TYPES_COUNT are accepted; only a shorter list is refused.
    if (allLayouts.order.size() < static_cast<std::size_t>(FLOOR_TYPES_COUNT)) {
        Fail("layouts: order", "lists " + std::to_string(allLayouts.order.size()) + " floor types; the game builds " +
                                   std::to_string(FLOOR_TYPES_COUNT));
    }
    // This has to follow all LoadLayout calls, because a layout absent from floors is reported as
    // an error.
    CheckPaletteIds();
    CheckBonusFloors();
}

// Every tenth floor is the plain bonus floor or the viewpoint that ends a milestone, and an odd
// floor is built from its bonus floor: the building stops for good at the first one missing.
void ResourcesController::CheckBonusFloors() const {
    for (const char* needed : {BONUS_CHEST, VIEWPOINT}) {
        if (!bonusFloorsLayouts.count(needed))
            Fail("bonus_floors: floors", "the bonus floor \"" + std::string(needed) + "\" is missing");
    }
    for (std::size_t i = 0; i < oddFloors.size(); ++i) {
        const std::string where = "odd floors[" + std::to_string(i) + "]";
        if (!bonusFloorsLayouts.count(oddFloors[i].layout)) {
            Fail(where, "layout '" + oddFloors[i].layout + "' is not a bonus floor of bonus_floors");
        }
        // A kind is built from the layout of its first entry, so a second one would never be built.
        for (std::size_t j = 0; j < i; ++j) {
            if (oddFloors[j].floor == oddFloors[i].floor) {
                Fail(where, "its kind is already that of odd floors[" + std::to_string(j) + "]");
            }
        }
    }
}

namespace {

int LargestId(const Floor& floor) {
    // A layout without cells keeps -1, which passes the size check for any palette.
    int largest = -1;
    for (const auto& [list, listName] : LAYOUT_LISTS) {
        for (const BlockType& cell : floor.layout.*list) largest = std::max(largest, cell.id);
    }
    return largest;
}

}  // namespace

void ResourcesController::CheckLayoutPalette(const std::string& layout, const std::string& paletteName,
                                             const std::string& namedBy) const {
    auto floor = floors.find(layout);
    if (floor == floors.end()) {
        Fail(namedBy, "layout '" + layout +
                          "' is not loaded (neither the ground floor, a bonus floor nor a floor type's layout)");
    }
    auto palette = palettes.find(paletteName);
    if (palette == palettes.end()) Fail(namedBy, "palette '" + paletteName + "' is not a main palette of a tier");
    int largest = LargestId(*floor->second);
    // Ids count from 0, so a palette of 40 entries takes ids up to 39 and 40 fails. The size is
    // cast to int because comparing -1 with an unsigned size would turn it into a huge number and
    // refuse an empty layout.
    if (largest >= static_cast<int>(palette->second->palette.size())) {
        Fail(namedBy, "layout '" + layout + "' uses palette id " + std::to_string(largest) + ", past palette '" +
                          paletteName + "' of " + std::to_string(palette->second->palette.size()) + " entries");
    }
}

// Every palette id of a layout must name a block of each palette the layout can be built with:
// ordinary layouts meet every main palette of the tiers (so the smallest one decides), bonus floors
// their own palette.
void ResourcesController::CheckPaletteIds() const {
    for (std::size_t i = 0; i < bonusLayouts.size(); ++i) {
        CheckLayoutPalette(bonusLayouts[i].layout, bonusLayouts[i].palette,
                           "bonus_floors: floors[" + std::to_string(i) + "]");
    }
    const std::string* smallest = nullptr;
    for (const auto& [tierName, tier] : allPalettes.tiers) {
        // Palettes of the bonus tier are left out, or a short one would wrongly limit the ordinary
        // layouts; the loop above has already checked each bonus floor with its own palette.
        if (tierName == "bonus") continue;
        for (const std::string& name : tier.main) {
            // With sizes 40, 36 and 52 the palette of 36 is kept, and any layout that fits it fits
            // the others too. On a tie the first one stays, which only affects the name in the
            // error.
            if (!smallest || palettes.at(name)->palette.size() < palettes.at(*smallest)->palette.size())
                smallest = &name;
        }
    }
    if (!smallest) return;
    CheckLayoutPalette("hall", *smallest, "the ground floor");
    for (const auto& [type, names] : allLayouts.types) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            CheckLayoutPalette(names[i], *smallest, "layouts: types." + type + "[" + std::to_string(i) + "]");
        }
    }
}

// Kinds come from two sources: every prefab combined with every material, then the blocks listed
// on their own. The second pass runs later, so a listed block replaces a combined one of the same
// name.
void ResourcesController::ReadBlockTypes() {
    blocksContainer = ReadResource<Blocks>("blocks", GameDataReader::ReadBlocks);
    blocks.clear();
    for (const auto& [prefabName, prefab] : blocksContainer.prefabs) {
        // Loaded once per prefab; each material then gets its own copy from WithTile.
        std::shared_ptr<engine::MeshData> model = meshLoader(MODELS_PATH + prefabName);
        if (!model)
            Fail("blocks: prefabs." + prefabName,
                 "the mesh " + std::string(MODELS_PATH) + prefabName + " is missing");
        for (const auto& [materialName, material] : blocksContainer.materials) {
            auto block = std::make_shared<MeshBlock>();
            block->mesh = WithTile(*model, material.texture);
            block->sound = material.sound;
            block->walkthrough = prefab.walkthrough;
            block->chest = prefab.chest;
            block->symmetry = prefab.symmetry;
            block->group = GroupOf(prefab.group);
            block->type = block->group == BlockGroup::DOOR ? BlockModelType::DOOR : BlockModelType::CUSTOM;
            // With a material "a" and a prefab "b" the kind is named "a_b", which is the name a
            // palette must use to get it.
            blocks[materialName + "_" + prefabName] = std::move(block);
        }
    }
    for (const auto& [name, plain] : blocksContainer.blocks) {
        auto block = std::make_shared<MeshBlock>();
        block->walkthrough = plain.walkthrough;
        // A material supplies sound and tile and makes the group SOLID, so the entry's own sound,
        // texture and group are not used for those fields.
        if (plain.material) {
            const Mat* material = FindEntry(blocksContainer.materials, *plain.material);
            if (!material)
                Fail("blocks: blocks." + name + ".material", "no material '" + *plain.material + "'");
            block->sound = material->sound;
            block->texture = TextureParam(material->texture);
            block->group = BlockGroup::SOLID;
        } else {
            block->group = GroupOf(plain.group);
            block->sound = plain.sound;
            block->texture = plain.texture;
        }
        block->mesh = meshLoader(MODELS_PATH + name);
        if (!block->mesh && NeedsOwnMesh(name, plain)) {
            engine::Log::Warning("blocks: blocks.{}: the mesh {}{} is missing; the block has no model of its own",
                                 name, MODELS_PATH, name);
        }
        // The group written in the table is passed, not block->group, so a block with a material
        // can be SOLID in group and still get its type from the written group.
        block->type = ModelTypeOf(name, plain.group, block->mesh != nullptr);
        block->chest = plain.chest;
        block->symmetry = plain.symmetry;
        blocks[name] = std::move(block);
    }
    // Checked before the warnings below, which promise this block as the replacement.
    if (!blocks.count("error")) Fail("blocks", "the block \"error\" is missing");
    WarnUnknownPaletteBlocks();
}

// The floor generator puts the block "error" wherever a palette names no block kind; each such
// entry is told once, at load.
void ResourcesController::WarnUnknownPaletteBlocks() const {
    std::set<std::string> told;
    for (const auto& [tierName, tier] : allPalettes.tiers) {
        for (const std::string& paletteName : tier.main) {
            // Several tiers may list one palette; its entries are reported for the first of them
            // only.
            if (!told.insert(paletteName).second) continue;
            const std::vector<std::string>& names = palettes.at(paletteName)->palette;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (blocks.count(names[i])) continue;
                engine::Log::Warning("{}{}: palette[{}] '{}' is no block kind; the block \"error\" stands in",
                                     PALETTES_PATH, paletteName, i, names[i]);
            }
        }
    }
}

void ResourcesController::ReadTiersPreview() {
    // No check is made here that every tier has a preview; GetTierPreview throws when a missing
    // one is asked for.
    tiersPreview = ReadResource<TiersPreview>("tiers_preview", GameDataReader::ReadTiersPreview);
}

void ResourcesController::ReadCharacters() {
    // The registry may not hold the localization yet, so the one on this object is used.
    Localization* names = localization ? localization : GetComponent<Localization>();
    // The registry is the last resort, after the pointer on this object and a component beside it.
    if (!names) names = Controller::localization;
    if (!names) throw GameDataError("characters: no localization to name the characters");
    // The table has to be ready before the display names and descriptions are fetched, because
    // they are stored in each CharacterInfo here and not looked up again in this class.
    names->Init();
    auto data = ReadResource<OrderedMap<CharacterData>>("characters", GameDataReader::ReadCharacters);
    characters.clear();
    bonusFloorCharacters.clear();
    tapCharacters.clear();
    for (const auto& [name, entry] : data) {
        // One CharacterInfo per character is shared by the lists below, so a change made through
        // one list shows in the others.
        auto info = std::make_shared<CharacterInfo>();
        info->name = name;
        info->floor = entry.floor;
        info->bonus = entry.bonus;
        info->rank = entry.rank;
        info->displayedName = names->GetCharacterDisplayedName(name);
        info->description = names->GetCharacterDescription(name);
        info->mesh = entry.mesh;
        characters.push_back(info);
        // A character's own bonus floor is built from its layout and palette in place of the
        // plain bonus floor.
        if (entry.layout) {
            // The layout must be among those ReadLevels loaded and the palette among the main
            // palettes, since nothing is loaded for a character here.
            CheckLayoutPalette(entry.layout->layout, entry.layout->palette, "characters: " + name + ".layout");
            bonusFloorCharacters.emplace_back(info, *entry.layout);
        }
        if (entry.tap) tapCharacters.push_back(info);
    }
}

const Tier& ResourcesController::TierAt(int index, std::string& tierName) const {
    tierName = GetNameOfTier(index);
    return *FindEntry(allPalettes.tiers, tierName);  // every ordered tier was checked at load
}

const std::string& ResourcesController::GetNameOfTier(int index) const {
    return Extensions::GetInBoundaries(allPalettes.order, index);
}

// Callers pass a list's size as max and index with the result, so a replacement set in randomRange
// must return values from min up to but not including max.
int ResourcesController::Draw(int min, int max) {
    return randomRange ? randomRange(min, max) : engine::Random::Shared().Range(min, max);
}

int ResourcesController::PickPalette(int index, std::string& tierName) {
    const Tier& tier = TierAt(index, tierName);
    int count = static_cast<int>(tier.main.size());
    int r = Draw(0, count);
    // A repeat within the same tier moves to the next palette and wraps at the end: of 3 palettes,
    // a repeated 1 becomes 2 and a repeated 2 becomes 0. A tier with a single palette gives 0 each
    // time. Only the latest tier is remembered, so a pick in another tier in between allows a
    // repeat.
    if (index == lastPaletteTier && r == lastPalette) r = r + 1 < count ? r + 1 : 0;
    lastPalette = r;
    lastPaletteTier = index;
    return r;
}

PaletteSettings ResourcesController::GetRandomPaletteForTier(int index) {
    std::string tierName;
    int r = PickPalette(index, tierName);
    const std::string& name = FindEntry(allPalettes.tiers, tierName)->main[static_cast<std::size_t>(r)];
    return PaletteSettings(palettes.at(name), tierName, name);
}

// Shares the memory of the last pick with GetRandomPaletteForTier, so calling both for one floor
// does not give the name of the palette the other returned, unless the tier lists just one.
std::string ResourcesController::GetRandomPaletteNameForTier(int index) {
    std::string tierName;
    int r = PickPalette(index, tierName);
    return FindEntry(allPalettes.tiers, tierName)->main[static_cast<std::size_t>(r)];
}

PaletteSettings ResourcesController::GetPaletteSettings(const std::string& paletteName) const {
    auto palette = palettes.find(paletteName);
    if (palette == palettes.end()) throw GameDataError("palettes: no palette '" + paletteName + "'");
    std::string tierName = "bonus";
    for (const auto& [name, tier] : allPalettes.tiers) {
        // The first tier that lists the palette gives the name, even if later tiers list it too.
        if (std::find(tier.main.begin(), tier.main.end(), paletteName) != tier.main.end()) {
            tierName = name;
            break;
        }
    }
    return PaletteSettings(palette->second, tierName, paletteName);
}

std::optional<std::string> ResourcesController::GetTierNameByPalette(const std::string& palette) const {
    for (const auto& [name, tier] : allPalettes.tiers) {
        auto holds = [&palette](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), palette) != list.end();
        };
        // Unlike GetPaletteSettings, this also searches the bonus lists, so it can name a tier for
        // a palette that was never loaded. Tiers are tried in table order, so an early tier's
        // bonus list wins over a later tier's main list.
        if (holds(tier.main) || (tier.bonus && holds(*tier.bonus))) return name;
    }
    return std::nullopt;
}

const std::vector<std::string>& ResourcesController::GetTierPreview(int tier) const {
    const std::string& name = GetNameOfTier(tier);
    const TiersPreview::Preview* preview = FindEntry(tiersPreview.preview, name);
    if (!preview) throw GameDataError("tiers_preview: preview." + name + " is missing");
    return preview->main;
}

// The result is a position in the order of floor types, -1 for a known layout without such a
// position, or -2 for an unknown name. The hall gives 0, the same as the first floor type, so 0
// alone does not tell them apart.
int ResourcesController::GetIndexByLayoutName(const std::string& layout) const {
    if (layout == "hall") return 0;
    for (const auto& [type, names] : allLayouts.types) {
        if (std::find(names.begin(), names.end(), layout) == names.end()) continue;
        auto position = std::find(allLayouts.order.begin(), allLayouts.order.end(), type);
        // A type may stand in types without being in order; its layouts then count as having no
        // position.
        return position == allLayouts.order.end() ? -1
                                                  : static_cast<int>(position - allLayouts.order.begin());
    }
    // This list is fixed and does not follow bonusFloorsLayouts: a bonus floor under another name
    // gives -2 unless a floor type lists it.
    for (const char* bonus : {BONUS_CHEST, "hell_jailed_cat", "end_portal", VIEWPOINT, "duck"}) {
        if (layout == bonus) return -1;
    }
    return -2;
}

std::string ResourcesController::GetRandomLayoutForType(int index) {
    // A bad index throws out_of_range and not GameDataError, as it comes from the caller and not
    // from the data.
    if (index < 0 || index >= static_cast<int>(allLayouts.order.size())) {
        throw std::out_of_range("No floor type " + std::to_string(index) + " among " +
                                std::to_string(allLayouts.order.size()));
    }
    const std::vector<std::string>& names =
        *FindEntry(allLayouts.types, allLayouts.order[static_cast<std::size_t>(index)]);
    // ReadLevels refuses types without layouts, so Draw has at least one value to choose from.
    return names[static_cast<std::size_t>(Draw(0, static_cast<int>(names.size())))];
}

std::string ResourcesController::GetLayoutName(NextFloorType type) const {
    if (type == NextFloorType::RANDOM_BONUS) return BONUS_CHEST;
    if (type == NextFloorType::VIEWPOINT) return VIEWPOINT;
    for (const OddFloor& odd : oddFloors) {
        if (odd.floor == type) return odd.layout;
    }
    // RANDOM, and an odd kind with no entry in oddFloors, fall back to the plain bonus floor.
    return BONUS_CHEST;
}

// Nothing is drawn here: the kind alone fixes the floor. The reference points into
// bonusFloorsLayouts and lasts as long as that entry.
const BonusLayout& ResourcesController::GetRandomBonusLevel(NextFloorType type) const {
    std::string name = GetLayoutName(type);
    auto found = bonusFloorsLayouts.find(name);
    if (found == bonusFloorsLayouts.end()) throw GameDataError("bonus_floors: no bonus floor '" + name + "'");
    return found->second;
}

// Reads no resource; it hands out the floor decoded during Load, shared and const, so callers must
// copy it before changing cells.
std::shared_ptr<const Floor> ResourcesController::LoadFloor(const std::string& name) const {
    auto found = floors.find(name);
    if (found == floors.end()) throw GameDataError("No layout '" + name + "' was loaded");
    return found->second;
}

std::vector<OddFloor> ResourcesController::ReadOddFloors() {
    // The list is returned and not stored, so the caller has to put it into oddFloors.
    return ReadResource<std::vector<OddFloor>>("odd_floors", GameDataReader::ReadOddFloors);
}

Skins ResourcesController::LoadSkins() {
    return Skins::FromJson(engine::Resources::LoadJson("skins"), "skins");
}

std::shared_ptr<engine::Material> ResourcesController::ChestMaterial(
    const std::string& name, const std::shared_ptr<engine::Material>& source,
    std::unordered_map<std::string, std::shared_ptr<engine::Material>>& cache) {
    auto cached = cache.find(name);
    // A cached material is returned before the template is looked at, so replacing the template
    // later affects only chests not asked for yet.
    if (cached != cache.end()) return cached->second;
    if (!source) throw std::logic_error("No chest material template is set for chest '" + name + "'");
    // The chest gets its own copy, so setting its texture leaves the template as it was.
    auto material = std::make_shared<engine::Material>(*source);
    std::string path = "Textures/Chests/" + name;
    material->SetTexture("_MainTex", engine::Texture::FromPng(engine::Resources::Resolve(path).string()));
    // Stored only after the texture is in place; if loading it throws, nothing is cached and the
    // next call tries again.
    cache.emplace(name, material);
    return material;
}

std::shared_ptr<engine::Material> ResourcesController::GetChestMaterial(const std::string& name) {
    return ChestMaterial(name, defaultMaterial, materials);
}

std::shared_ptr<engine::Material> ResourcesController::GetUnlitChestMaterial(const std::string& name) {
    // The lit and unlit materials of one chest share a name, so each needs its own cache, or the
    // first kind made would be returned for both.
    return ChestMaterial(name, unlitMaterial, unlitMaterials);
}

std::vector<std::string> ResourcesController::ReadFromResourcesAndSplit(const std::string& path) {
    std::string text = engine::Resources::LoadText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The text "a\r\n\nb" gives "a" and "b": the carriage return is cut off, the empty line is
    // dropped and the last line needs no line break. Since empty lines vanish, an index in the
    // result is not a line number of the text.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        // When no line break is left, end is the text's size, so start passes it and the loop
        // ends.
        start = end + 1;
    }
    return lines;
}

}  // namespace game
