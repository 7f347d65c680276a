#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/ui/PanelContext.h"

namespace engine {

// The interface's named text looks as data: {"title": {"size": 64, "font": "bold", "color":
// "#FFFFFF", "align": "center", "valign": "middle", "wrap": false, "lineSpacing": 1}, ...}, read
// with the checks of the panel files and registered as TextStyles for the panels' "style".
class TextStyleFile {
public:
    static constexpr const char* RESOURCE = "UI/styles";

    // Registers every style of the JSON; throws PanelError naming `source`, the style and the field.
    static void Register(const JsonValue& json, const std::string& source, const PanelContext& context);
    // The same for the resource "UI/styles".
    static void RegisterResource(const PanelContext& context = PanelContext::Defaults());
};

}  // namespace engine
