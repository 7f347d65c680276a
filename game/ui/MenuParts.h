#pragma once

#include <stdexcept>
#include <string>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/PanelContext.h"

namespace game {

// Finds the part of a menu's panel that the menu's code drives: component T on the node at `path`
// below `root` ("" for the root itself). A panel without it is a fault of the panel file, reported
// with the panel's root and the path.
template <class T>
T& MenuPart(engine::GameObject& root, const std::string& path) {
    engine::GameObject* node = path.empty() ? &root : root.Find(path);
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) throw std::logic_error("panel '" + root.Name() + "': no part '" + path + "' of the kind the menu needs");
    return *part;
}

// A picture of the menus' art by "atlas/sprite", as a panel file names it; a missing one is a fault of
// the art, reported by name.
inline std::shared_ptr<const engine::Sprite> MenuSprite(const engine::PanelContext& context, const std::string& name) {
    size_t slash = name.find('/');
    std::shared_ptr<const engine::Sprite> sprite =
        slash == std::string::npos || !context.sprite ? nullptr : context.sprite(name.substr(0, slash), name.substr(slash + 1));
    if (!sprite) throw std::logic_error("menus: no picture '" + name + "' in the interface art");
    return sprite;
}

}  // namespace game
