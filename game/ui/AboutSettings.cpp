/*
 * Fills a fresh AboutSettings from one JSON resource on each Load, so a caller can change its
 * result without affecting others; the ReadJson methods tie each field to the member of the same
 * name.
 */
#include "game/ui/AboutSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace game {

AboutSettings AboutSettings::Load() {
    AboutSettings about;
    engine::JsonReader(engine::Resources::LoadJson(RESOURCE), RESOURCE).ReadAll(about);
    return about;
}

void AboutSettings::ReadJson(const engine::JsonReader& reader) {
    reader.Require("policy", policy).Require("community", community).Require("supportMail", supportMail);
    reader.Require("credits", credits);
}

void AboutSettings::Section::ReadJson(const engine::JsonReader& reader) {
    reader.Require("section", section).Require("lines", lines);
}

}  // namespace game
