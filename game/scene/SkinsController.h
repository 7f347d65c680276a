#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace game {

// The character kinds a skin is made for.
enum class NpcType { HUMAN = 0, CAT = 1, COW = 2 };

// The skins of the characters: one shared material per skin name, character kind and colour mode.
// SkinMaterials is the scene's component; tests use a recording fake.
class SkinsController {
public:
    static constexpr const char* TV = "tv";
    static constexpr const char* FINGERMAN = "fingerman";

    virtual ~SkinsController() = default;
    // The cached material of a skin ("Textures/Skins/" + name, "cat/" or "cow/" for those kinds),
    // grey when isBw; isUnlit has no effect.
    virtual std::shared_ptr<engine::Material> GetSkin(const std::string& name, NpcType type,
                                                      bool isUnlit = false, bool isBw = false) = 0;
    // A location opens: its colour set is made anew from its character material.
    virtual void LoadLocationSkins(int location) = 0;
    // The skins of the ordinary people of a floor: its layout's list when the table has one, else
    // its floor type's (none for a bonus or odd floor).
    virtual std::vector<std::string> GetForLayout(int index, const std::string& name) const = 0;
};

}  // namespace game
