#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// A named look for texts (a title, a counter, a caption), applied to a text in one call.
struct TextStyle {
    float fontSize = 36.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::LEFT;
    TextVerticalAlign verticalAlign = TextVerticalAlign::TOP;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::shared_ptr<Font> font;  // nullptr: the text keeps its font

    // Registers a style under a name (replacing one of that name).
    static void Register(const std::string& name, TextStyle style);
    // The style of that name; throws std::invalid_argument naming an unknown style.
    static const TextStyle& Get(const std::string& name);
    static bool Exists(const std::string& name);
};

}  // namespace engine
