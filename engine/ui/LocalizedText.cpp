/*
 * Rewrites the Text beside each LocalizedText of a tree from a lookup and reports the first key
 * the lookup misses.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

std::string LocalizedText::Relocalize(GameObject& root,
                                      const std::function<const std::string*(const std::string&)>& text) {
    std::string unknown;
    for (LocalizedText* localized : root.GetComponentsInChildren<LocalizedText>(true)) {
        Text* label = localized->GetComponent<Text>();
        // Skipped before the lookup, so a key without a Text beside it is not reported.
        if (!label) continue;
        if (const std::string* words = text(localized->key))
            label->SetText(*words);
        else if (unknown.empty())
            unknown = localized->key;
    }
    return unknown;
}

}  // namespace engine
