#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/RichText.h"

namespace engine {

class Font;

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class TextVerticalAlign { TOP, MIDDLE, BOTTOM };

// Width over height of an inline sprite, or none when the atlas or the index does not exist.
using SpriteAspect = std::function<std::optional<float>(const std::string& atlas, int index)>;

// How a block of rich text is set into its rectangle. Lengths are in the text's units (the same
// as font sizes).
struct TextLayoutSettings {
    float width = 0.0f;  // the rectangle; lines wrap at this width when `wrap` is on
    float height = 0.0f;
    bool wrap = true;
    TextAlign align = TextAlign::LEFT;
    TextVerticalAlign verticalAlign = TextVerticalAlign::TOP;
    float lineSpacing = 1.0f;       // factor on the font's own baseline-to-baseline step
    float tabStop = 0.0f;           // distance between tab stops; 0 means four times the tab's font size
    int maxVisibleCharacters = -1;  // elements shown, counted in code points (a sprite is one); -1 all
    float spriteScale = 1.0f;       // an inline sprite's height as a share of its font size
};

// One element set in place. Coordinates are y up with (0, 0) at the rectangle's top-left corner.
struct PlacedElement {
    size_t source = 0;  // index into the parsed elements
    RichKind kind = RichKind::GLYPH;
    char32_t codePoint = 0;
    std::string atlas;
    int spriteIndex = 0;
    Color color;
    float size = 0.0f;
    glm::vec2 pen{0.0f};  // the baseline point where the element starts
    glm::vec2 min{0.0f};  // its ink box (glyphs: the font's box; sprites: the picture)
    glm::vec2 max{0.0f};
    int line = 0;
};

// The result of setting text: the elements with ink, within the visible limit, and the measures.
struct TextLayoutResult {
    std::vector<PlacedElement> elements;
    int lineCount = 0;
    float preferredWidth = 0.0f;    // the widest line with no wrapping at all
    float preferredHeight = 0.0f;   // all lines as wrapped at the width
    int characterCount = 0;         // code points and sprites, for the visible limit
    std::vector<float> lineWidths;  // each line's width without its trailing blanks
};

// Sets parsed rich text into lines: greedy wrapping at blanks (a word longer than the line is
// split between characters), tab stops, alignment, and a visible-character limit that hides
// elements without moving the others, so a text typed out letter by letter never reflows.
class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<RichElement>& elements, Font& font,
                                  const TextLayoutSettings& settings, const SpriteAspect& spriteAspect);
};

}  // namespace engine
