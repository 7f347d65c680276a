#pragma once

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace game {

// The character kinds a skin is made for.
enum class NpcType { HUMAN = 0, CAT = 1, COW = 2 };

// The skins of the characters: one shared material per skin name, character kind and colour mode.
// The scene-life subsystem provides the component; tests use a recording fake.
class SkinsController {
public:
    virtual ~SkinsController() = default;
    // The cached material of a skin ("Textures/Skins/" + name, "cat/" or "cow/" for those kinds),
    // grey when isBw; isUnlit has no effect.
    virtual std::shared_ptr<engine::Material> GetSkin(const std::string& name, NpcType type,
                                                      bool isUnlit = false, bool isBw = false) = 0;
};

}  // namespace game
