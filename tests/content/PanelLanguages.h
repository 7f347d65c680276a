#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/PanelContext.h"

namespace content {

// The interface texts ("ui" keys) of one localization table, as panels look them up.
struct PanelLanguage {
    std::string name;  // the table's file name ("russian")
    std::unordered_map<std::string, std::string> texts;

    // Panel lookups that answer from this table (sprites and fonts as the game finds them).
    engine::PanelContext Context() const;
};

// The nine tables of assets/data/Localizations, English first; throws naming a table that cannot be read.
const std::vector<PanelLanguage>& PanelLanguages();

}  // namespace content
