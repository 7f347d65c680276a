#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/scene/Skins.h"
#include "game/scene/SkinsController.h"

namespace engine {
class Texture;
}

namespace game {

// The character material of a location and its grey variant, for characters not owned yet.
struct LocationMaterials {
    std::shared_ptr<engine::Material> npc;
    std::shared_ptr<engine::Material> bwNpc;
};

// The skins of the characters: a skin is the texture named after it on a copy of the location's
// character material, made once per name, kind and colour mode so every model wearing it shares
// one material. Reads the skins table when it wakes and registers as Controller::skins. Skin
// names may come from a save, so only plain names (letters, digits, '_' and '-') are looked up,
// and only among the resources; any other name gets a material without a texture.
class SkinMaterials : public engine::Component, public SkinsController {
public:
    static constexpr int LOCATIONS = 2;

    // Scene-set, by location (0 the Earth, 1 the Moon); plain ones are made for any left unset.
    std::array<LocationMaterials, LOCATIONS> locationMaterials;
    Skins layoutSkins;
    int location = 0;

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<engine::Material> GetSkin(const std::string& name, NpcType type, bool isUnlit = false,
                                              bool isBw = false) override;
    void LoadLocationSkins(int location) override;
    std::vector<std::string> GetForLayout(int index, const std::string& name) const override;

    // The resource path of a skin's texture, or empty for a name that is not a plain skin name.
    static std::string TexturePath(const std::string& name, NpcType type);

private:
    using Set = std::array<std::map<std::string, std::shared_ptr<engine::Material>>, 3>;

    std::shared_ptr<engine::Material> Make(const std::string& name, NpcType type, bool isBw);
    std::shared_ptr<engine::Texture> Texture(const std::string& name, NpcType type);
    void MakeMissingMaterials();

    Set skins_;
    Set bwSkins_;
    std::map<std::string, std::shared_ptr<engine::Texture>> textures_;  // by resource path
};

}  // namespace game
