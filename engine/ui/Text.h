#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;
class SpriteAtlas;
struct TextStyle;

// Rich text on the interface (see RichText for the tags), set into the object's rectangle with
// the top-left corner as its origin. The layout is redone only when the text, a setting or the
// rectangle's size changed since it was last asked for.
class Text : public Cloneable<Text, Graphic> {
public:
    static constexpr const char* DEFAULT_ATLAS = "default";

    // Texts take no taps unless asked: a label passes them to its button, and floating texts over
    // the building never turn a hold of the screen into a touch of the interface.
    Text() { raycastTarget = false; }

    float fontSize = 36.0f;
    TextAlign align = TextAlign::LEFT;
    TextVerticalAlign verticalAlign = TextVerticalAlign::TOP;
    bool wrap = true;
    float lineSpacing = 1.0f;
    float tabStop = 0.0f;           // 0: four times the font size
    int maxVisibleCharacters = -1;  // code points shown (a sprite counts one); -1 all
    float spriteScale = 1.0f;       // inline sprites' height as a share of the font size
    std::shared_ptr<Font> font;     // nullptr: the interface font
    std::shared_ptr<SpriteAtlas>
        spriteAtlas;  // the atlas of "<sprite=N>"; nullptr: the one registered as "default"
    // A drop shadow under every glyph, drawn first, so text stays readable over any background.
    std::optional<Color> shadowColor;
    glm::vec2 shadowOffset{3.0f, -3.0f};  // in the text's units; y up
    // An outline around every glyph (texts over the building), `outlineWidth` units wide; with a
    // shadow too, the shadow is the outlined shape's.
    std::optional<Color> outlineColor;
    float outlineWidth = 4.0f;

    // Copies the characters at once (callers reuse one shared builder).
    void SetText(std::string_view text) { text_.assign(text.data(), text.size()); }
    const std::string& GetText() const { return text_; }
    // Takes size, colour, alignment, wrapping, spacing and font (when the style has one).
    void ApplyStyle(const TextStyle& style);
    // The same by a registered style's name; throws std::invalid_argument naming an unknown one.
    void ApplyStyle(const std::string& styleName);

    // Width of the widest line without wrapping, in the text's units.
    float PreferredWidth() { return Layout().preferredWidth; }
    // Height of all lines as wrapped at the rectangle's width.
    float PreferredHeight() { return Layout().preferredHeight; }
    int LineCount() { return Layout().lineCount; }
    // Code points and sprites of the text, for typing it out with maxVisibleCharacters.
    int CharacterCount() { return Layout().characterCount; }
    // The lines as set now.
    const TextLayoutResult& Layout();

    void Populate(UiMesh& mesh, const UiRect& rect, float pixelScale) override;
    bool SnapsToPixels() const override { return true; }

private:
    struct Settings {
        std::string text;
        Color color;
        float fontSize, lineSpacing, tabStop, spriteScale;
        TextAlign align;
        TextVerticalAlign verticalAlign;
        bool wrap;
        int maxVisibleCharacters;
        glm::vec2 size;
        const Font* font;
        const SpriteAtlas* atlas;
        bool operator==(const Settings&) const = default;
    };
    Settings Current();
    Font& ResolveFont();
    // Adds the glyph quads of the laid-out text from `origin`, in `tint` when given (else
    // each glyph's own colour); with `outline`, the glyphs' outline bands instead.
    void AddGlyphs(UiMesh& mesh, glm::vec2 origin, float pixelScale, std::optional<Color> tint, bool outline = false);
    std::shared_ptr<SpriteAtlas> AtlasNamed(const std::string& name) const;

    std::string text_;
    std::optional<Settings> laidOut_;
    TextLayoutResult layout_;
};

}  // namespace engine
