#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace engine {

class Font;
struct Sprite;

// Where a panel being built finds what its file names. Each lookup answers nullptr for a name it
// does not know, and the builder reports the file, node and field that named it.
struct PanelContext {
    // The text of a localization key (the player's language).
    std::function<const std::string*(const std::string& key)> text;
    // A sprite by atlas and sprite name; by default the atlas registered under that name, else
    // "Sprites/<atlas>" read from the resources (and registered).
    std::function<std::shared_ptr<const Sprite>(const std::string& atlas, const std::string& sprite)> sprite;
    // A font by name ("regular", "bold"); by default the resource fonts of the interface.
    std::function<std::shared_ptr<Font>(const std::string& name)> font;
    // The JSON of another panel that a node includes, by name; by default "UI/Panels/<name>".
    // Throws (any exception) when there is none.
    std::function<JsonValue(const std::string& name)> panel;

    // The context whose lookups are the defaults above and whose texts are the keys themselves,
    // for tools and tests that build panels without a language.
    static PanelContext Defaults();
    // Fills the lookups left empty with the defaults.
    PanelContext WithDefaults() const;
};

}  // namespace engine
