#pragma once

#include <string>

#include "engine/ui/PanelContext.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// Builds the interface's panel files in the player's language: their texts come from the
// localization table, their sprites from the registered atlases, their looks from the text styles
// (read once, on first use).
class InterfacePanels {
public:
    // Where panels find their texts: the interface words of Controller::localization.
    static engine::PanelContext Context();
    // Builds panel `name` under `parent`; throws naming the file and node at fault.
    static engine::GameObject* Build(engine::Scene& scene, const std::string& name, engine::GameObject* parent);
    // Builds it as a template.
    static engine::GameObject* Template(engine::Scene& scene, const std::string& name);

private:
    static void RegisterStyles();
    static inline bool stylesRegistered = false;
};

}  // namespace game
