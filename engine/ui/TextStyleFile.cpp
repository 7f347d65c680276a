/*
 * Turns a JSON object into registered TextStyles, one for each key. RegisterResource loads the
 * JSON and passes it to Register, which reads an entry at a time and registers it before going on
 * to the next. An error thrown midway therefore leaves the earlier entries registered.
 */
#include "engine/ui/TextStyleFile.h"

#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/PanelFields.h"
#include "engine/ui/TextStyle.h"

namespace engine {

void TextStyleFile::Register(const JsonValue& json, const std::string& source, const PanelContext& context) {
    if (!json.is_object()) throw PanelError(source + ": expected an object of text styles");
    PanelContext lookups = context.WithDefaults();
    for (const auto& [name, entry] : json.items()) {
        PanelFields fields(entry, source + ": style '" + name + "'");
        TextStyle style;
        style.fontSize = fields.Number("size", style.fontSize);
        style.color = fields.ColorOf("color", style.color);
        style.align = fields.Choice<TextAlign>(
            "align", {{"left", TextAlign::LEFT}, {"center", TextAlign::CENTER}, {"right", TextAlign::RIGHT}}, style.align);
        style.verticalAlign = fields.Choice<TextVerticalAlign>(
            "valign",
            {{"top", TextVerticalAlign::TOP}, {"middle", TextVerticalAlign::MIDDLE}, {"bottom", TextVerticalAlign::BOTTOM}},
            style.verticalAlign);
        style.wrap = fields.Bool("wrap", style.wrap);
        style.lineSpacing = fields.Number("lineSpacing", style.lineSpacing);
        // Without this field the font stays null, which lets a text keep its own; an unknown name
        // is reported instead of being taken for that case.
        if (fields.Has("font")) {
            std::string font = fields.String("font");
            style.font = lookups.font(font);
            if (!style.font) fields.Fail("font", "no font '" + font + "' (regular, bold)");
        }
        fields.Finish();
        // Reached only when the whole entry was read, so a faulty entry does not replace a style
        // already registered under its name.
        TextStyle::Register(name, style);
    }
}

void TextStyleFile::RegisterResource(const PanelContext& context) {
    JsonValue json;
    try {
        json = Resources::LoadJson(RESOURCE);
    } catch (const std::exception& error) {
        // Loading errors become PanelErrors that name the resource. Register is called outside the
        // try, as it puts the source into its messages itself.
        throw PanelError(std::string(RESOURCE) + ": " + error.what());
    }
    Register(json, RESOURCE, context);
}

}  // namespace engine
