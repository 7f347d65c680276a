/*
 * Makes and caches one material for each skin name, kind and colour mode. GetSkin answers from the
 * cache or has Make copy the location's base material and put the skin's picture on it.
 * LoadLocationSkins switches the location, empties the coloured cache and fills it ahead from the
 * skin lists. Pictures are cached by path apart from the materials, so a change of location does
 * not load them again. Awake comes first, as it supplies the base materials.
 */
#include "game/scene/SkinMaterials.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"

namespace game {

namespace {
// Indexed by the number of the NpcType, so the order has to follow that enum.
constexpr const char* FOLDERS[] = {"Textures/Skins/", "Textures/Skins/cat/", "Textures/Skins/cow/"};

// A slash or a dot fails the test, so a name cannot lead out of its folder. The unsigned char
// matters because isalnum is undefined for negative values.
bool IsPlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '_' || c == '-';
           });
}

std::shared_ptr<engine::Material> CharacterMaterial(const char* name, float grey) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Character"), name);
    material->SetFloat("_Grayscale", grey);
    return material;
}
}  // namespace

// An empty result means the name was refused; "girl1" as a human gives "Textures/Skins/girl1".
std::string SkinMaterials::TexturePath(const std::string& name, NpcType type) {
    if (!IsPlainName(name)) return {};
    return FOLDERS[static_cast<int>(type)] + name;
}

void SkinMaterials::Awake() {
    Controller::skins = this;
    MakeMissingMaterials();
    if (engine::Resources::Exists("skins")) layoutSkins = ResourcesController::LoadSkins();
}

void SkinMaterials::OnDestroy() {
    // Cleared only while it still points here, so an instance that registered itself later stays
    // in place.
    if (Controller::skins == this) Controller::skins = nullptr;
}

void SkinMaterials::MakeMissingMaterials() {
    for (int i = 0; i < LOCATIONS; ++i) {
        LocationMaterials& materials = locationMaterials[static_cast<std::size_t>(i)];
        // A material that is already set is kept; just the gaps are filled.
        if (!materials.npc) materials.npc = CharacterMaterial(i == 0 ? "npc_earth" : "npc_moon", 0.0f);
        if (!materials.bwNpc) materials.bwNpc = CharacterMaterial(i == 0 ? "npc_earth_bw" : "npc_moon_bw", 1.0f);
    }
}

void SkinMaterials::LoadLocationSkins(int index) {
    if (index < 0 || index >= LOCATIONS) {
        engine::Log::Warning("Skins: no character material for location {}; the Earth's is used", index);
        index = 0;
    }
    location = index;
    skins_ = Set{};
    // Called for the effect on the cache: the returned materials are ignored, and later requests
    // for these names find them ready.
    for (const auto& [layout, names] : layoutSkins.layouts) {
        for (const std::string& name : names) GetSkin(name, NpcType::HUMAN);
    }
    for (const std::vector<std::string>& names : layoutSkins.types) {
        for (const std::string& name : names) GetSkin(name, NpcType::HUMAN);
    }
    for (const std::string& name : layoutSkins.bonus) GetSkin(name, NpcType::HUMAN);
    GetSkin(TV, NpcType::HUMAN);
}

std::shared_ptr<engine::Material> SkinMaterials::GetSkin(const std::string& name, NpcType type,
                                                         [[maybe_unused]] bool isUnlit, bool isBw) {
    auto& cache = (isBw ? bwSkins_ : skins_)[static_cast<std::size_t>(type)];
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    return cache[name] = Make(name, type, isBw);
}

std::shared_ptr<engine::Material> SkinMaterials::Make(const std::string& name, NpcType type, bool isBw) {
    const LocationMaterials& materials = locationMaterials[static_cast<std::size_t>(location)];
    // A copy, because a picture set on the shared base would show on every skin made from it.
    auto material = (isBw ? materials.bwNpc : materials.npc)->Copy();
    material->SetName(name);
    // A skin without a texture is cached like any other, with an empty picture.
    if (std::shared_ptr<engine::Texture> texture = Texture(name, type)) material->SetTexture("_MainTex", texture);
    return material;
}

std::shared_ptr<engine::Texture> SkinMaterials::Texture(const std::string& name, NpcType type) {
    std::string path = TexturePath(name, type);
    if (path.empty()) {
        engine::Log::Warning("Skins: \"{}\" is no skin name; the character wears no texture", name);
        return nullptr;
    }
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    std::shared_ptr<engine::Texture> texture;
    if (auto file = engine::Resources::Find(path)) {
        texture = engine::Texture::FromPng(file->string(), engine::TextureFilter::NEAREST);
    } else {
        engine::Log::Warning("Skins: no texture \"{}\"; the character wears none", path);
    }
    // A missing picture is stored as null too, so its file is looked for and warned about once per
    // path.
    return textures_[path] = texture;
}

// A list under the layout's name wins over the one for the floor type's index. With neither, the
// result is empty, and NpcController falls back to its default skins.
std::vector<std::string> SkinMaterials::GetForLayout(int index, const std::string& name) const {
    auto layout = layoutSkins.layouts.find(name);
    if (layout != layoutSkins.layouts.end()) return layout->second;
    if (index < 0 || index >= static_cast<int>(layoutSkins.types.size())) return {};
    return layoutSkins.types[static_cast<std::size_t>(index)];
}

}  // namespace game
