#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class Text;

// A text that does not fit its box: its path below the root walked, what it showed, the room it
// needs and the box it has (canvas units).
struct TextOverflow {
    std::string path;
    std::string text;
    glm::vec2 needed{0.0f};
    glm::vec2 box{0.0f};
};

// Whether texts fit their boxes, for the checks that every label fits in every language. A text
// that wraps must fit its lines in the box's height and its longest word on one line (the layout
// would cut a longer word); one that does not wrap must fit its widest line in the width and its
// lines in the height. A text with a TextSample is measured with its sample.
class TextFit {
public:
    // What the text needs when it does not fit, or nothing.
    static std::optional<TextOverflow> Check(Text& text);
    // Every text at or below `root`, switched on or not, that does not fit, with paths from `root`.
    static std::vector<TextOverflow> Walk(GameObject& root);
    // "Panel/Label: 'ABC' needs 320 x 60, its box is 300 x 60".
    static std::string Describe(const TextOverflow& overflow);
};

}  // namespace engine
