#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// The localization key whose text a panel's text shows, kept beside it so that a change of
// language can write every such text again.
class LocalizedText : public Cloneable<LocalizedText> {
public:
    std::string key;

    // Sets the Text of every LocalizedText at or below `root` (inactive ones too) to the text of its
    // key; a key the lookup does not know leaves its text as it was and is returned, or "" when
    // every key was known.
    static std::string Relocalize(GameObject& root, const std::function<const std::string*(const std::string&)>& text);
};

}  // namespace engine
