#pragma once

#include <string>

#include "game/scene/SkinsController.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// The figures of the walking characters, built from the rigs meshgen writes
// ("Models/Characters/Rigs/<kind>"): a root carrying the character, its drop-in and the animator
// that plays the rig's clips, and one object per part with its mesh, hung as the rig says.
class CharacterModels {
public:
    // A template of a character kind ("human", "cat", "cow"); throws the resource error naming the
    // rig or a part's mesh when one is missing or malformed.
    static engine::GameObject* Template(engine::Scene& scene, const std::string& kind, game::NpcType type);
    // A figure of a kind that only poses: its parts and the animator of its clips, under `parent`.
    static engine::GameObject* Figure(engine::Scene& scene, const std::string& kind, engine::GameObject* parent);
    // The glow round the player's own characters: a soft warm halo sphere.
    static engine::GameObject* GlowTemplate(engine::Scene& scene);
};

}  // namespace app
