#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/GameDataRecords.h"
#include "game/foundation/Layout.h"
#include "game/foundation/MeshBlock.h"
#include "game/foundation/NextFloorType.h"
#include "game/foundation/OddFloor.h"
#include "game/foundation/Palette.h"
#include "game/scene/Skins.h"

namespace engine {
class Material;
class MeshData;
}  // namespace engine

namespace game {

class Localization;

// Owns the game's static data: palettes and tiers, floor-type layout lists, bonus floors, every
// decoded floor layout, block kinds, tier previews and characters. Everything is loaded when the
// component is created, with errors that name the file and the entry; afterwards the tables are
// read-only except the memory of the last palette pick.
class ResourcesController : public engine::Component {
public:
    static constexpr const char* VIEWPOINT = "viewpoint";
    static constexpr const char* BONUS_CHEST = "bonus_chest";
    static constexpr const char* LAYOUTS_PATH = "Floors/Layouts/Binary/";
    static constexpr const char* PALETTES_PATH = "Floors/Palettes/";
    static constexpr const char* MODELS_PATH = "Models/Blocks/";
    // The level controller builds this many floor types, each from its layout list.
    static constexpr int FLOOR_TYPES_COUNT = 8;

    // Loads the mesh resource of a path, or returns null when there is none. The default reads
    // block-mesh files through the engine's resources.
    using MeshLoader = std::function<std::shared_ptr<engine::MeshData>(const std::string& path)>;
    static MeshLoader DefaultMeshLoader();

    void Awake() override { Load(); }
    // Registers this component and loads every table; runs once, later calls do nothing. A data
    // fault throws a GameDataError naming the file and the entry and leaves IsLoaded() false, so the
    // start-up can stop (the frame loop only logs what a creation hook throws).
    void Load();
    bool IsLoaded() const { return loaded_; }

    // Tier names in tier-index order.
    const std::vector<std::string>& GetAllTiers() const { return allPalettes.order; }
    // Tier name of an index; past the last tier the last one.
    const std::string& GetNameOfTier(int index) const;
    // A random main palette of a tier (past the last tier the last one), never the one picked just
    // before for the same index.
    PaletteSettings GetRandomPaletteForTier(int index);
    std::string GetRandomPaletteNameForTier(int index);
    // The palette of a name with its tier ("bonus" when no tier lists it); unknown names are errors.
    PaletteSettings GetPaletteSettings(const std::string& paletteName) const;
    // The first tier whose main or bonus list holds the palette, or none.
    std::optional<std::string> GetTierNameByPalette(const std::string& palette) const;
    const std::vector<std::string>& GetTierPreview(int tier) const;
    const std::vector<std::string>& GetLoadingBlocks() const { return tiersPreview.loading; }
    // Floor-type index of a layout: "hall" 0, a listed layout its type, bonus layouts -1, others -2.
    int GetIndexByLayoutName(const std::string& layout) const;
    // A random layout of a floor type; an index outside the types is an error.
    std::string GetRandomLayoutForType(int index);
    // The bonus floor of a next-floor kind.
    const BonusLayout& GetRandomBonusLevel(NextFloorType type) const;
    std::string GetLayoutName(NextFloorType type) const;
    // The decoded layout of a name; unknown names are errors.
    std::shared_ptr<const Floor> LoadFloor(const std::string& name) const;
    const std::vector<std::string>& GetAllLayouts() const { return allLayouts.order; }
    const std::vector<std::shared_ptr<const CharacterInfo>>& GetAllCharacters() const { return characters; }
    // A copy of the chest material template with the texture "Textures/Chests/<name>", made once
    // per name; the unlit form uses the unlit template and its own cache.
    std::shared_ptr<engine::Material> GetChestMaterial(const std::string& name);
    std::shared_ptr<engine::Material> GetUnlitChestMaterial(const std::string& name);
    // The lines of a text resource, empty lines dropped.
    static std::vector<std::string> ReadFromResourcesAndSplit(const std::string& path);
    // The odd floors of the "odd_floors" resource.
    static std::vector<OddFloor> ReadOddFloors();
    // The "skins" resource, read anew on every call.
    static Skins LoadSkins();
    // Builds the characters with their localized texts (the localization is initialised first).
    void ReadCharacters();

    // Set before Load: where meshes come from and how random integers in [min, max) are drawn.
    MeshLoader meshLoader = DefaultMeshLoader();
    std::function<int(int, int)> randomRange;
    // The localization that names the characters; when unset, the one on this object.
    Localization* localization = nullptr;
    // Set in the scene, before Load (the game's come from ReadOddFloors): each odd floor's layout
    // must be a bonus floor, and no two share a kind.
    std::vector<OddFloor> oddFloors;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> unlitMaterial;
    std::unordered_map<std::string, std::shared_ptr<engine::Material>> materials;
    std::unordered_map<std::string, std::shared_ptr<engine::Material>> unlitMaterials;

    Palettes allPalettes;
    Layouts allLayouts;
    std::vector<BonusLayout> bonusLayouts;
    TiersPreview tiersPreview;
    Blocks blocksContainer;
    std::unordered_map<std::string, std::shared_ptr<const Palette>> palettes;
    std::unordered_map<std::string, std::shared_ptr<const Floor>> floors;
    std::unordered_map<std::string, BonusLayout> bonusFloorsLayouts;
    std::unordered_map<std::string, std::shared_ptr<MeshBlock>> blocks;
    std::vector<std::shared_ptr<const CharacterInfo>> characters;
    std::vector<BonusFloorCharacter> bonusFloorCharacters;
    std::vector<std::shared_ptr<const CharacterInfo>> tapCharacters;
    int lastPalette = -1;
    int lastPaletteTier = -1;

private:
    void ReadPalette();
    void ReadLevels();
    void CheckPaletteIds() const;
    void CheckBonusFloors() const;
    // The layout is loaded, the palette is a main palette of a tier and holds every id of the layout.
    void CheckLayoutPalette(const std::string& layout, const std::string& paletteName,
                            const std::string& namedBy) const;
    void ReadBlockTypes();
    void WarnUnknownPaletteBlocks() const;
    void ReadTiersPreview();
    void LoadLayout(const std::string& name, const std::string& namedBy);
    int Draw(int min, int max);
    int PickPalette(int index, std::string& tierName);
    const Tier& TierAt(int index, std::string& tierName) const;
    static std::shared_ptr<engine::Material> ChestMaterial(
        const std::string& name, const std::shared_ptr<engine::Material>& source,
        std::unordered_map<std::string, std::shared_ptr<engine::Material>>& cache);

    bool attempted_ = false;
    bool loaded_ = false;
};

}  // namespace game
