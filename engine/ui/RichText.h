#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

enum class RichKind {
    GLYPH,       // one code point of text
    SPRITE,      // an inline picture from a sprite atlas
    LINE_BREAK,  // "\n"
    TAB,         // "\t": moves to the next tab stop
};

// One piece of parsed rich text with the style in effect where it stands.
struct RichElement {
    RichKind kind = RichKind::GLYPH;
    char32_t codePoint = 0;  // GLYPH
    std::string atlas;       // SPRITE: the atlas name, empty for the text's own atlas
    int spriteIndex = 0;     // SPRITE: the picture's index in the atlas
    bool tint = false;       // SPRITE: coloured by the text colour (else white at the text's alpha)
    Color color;             // colour in effect
    float size = 0.0f;       // font size in effect, in the text's units
};

// Parses the interface's rich text. Tags:
//   <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> ... </color>
//   <size=N> (N units; N% of the base size; +N or -N relative to the base; at most 1000) ... </size>
//   <sprite=N>, <sprite index=N>, <sprite="atlas" index=N tint=1> (quotes optional)
// Colour and size are separate stacks, so mis-nested closings ("<size=60><color=#fff>a</size>
// </color>") each close their own kind; unclosed tags last to the end; a closing tag with
// nothing open is dropped. Anything that is not a well-formed known tag ("<b>", "a < b",
// "<color=#zz>") is kept as text, so no character of a broken string is lost.
class RichText {
public:
    static std::vector<RichElement> Parse(std::string_view markup, const Color& baseColor, float baseSize);
};

}  // namespace engine
