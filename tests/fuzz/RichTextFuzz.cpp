// Feeds arbitrary bytes to the rich-text parser and the line setter, as localization tables and
// built phrases may hold any markup. Every element must carry a usable style, and a set line may
// only run past the width when a single word or picture does not fit on its own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

constexpr float WIDTH = 300.0f;

engine::Font& InterfaceFont() {
    static std::shared_ptr<engine::Font> font = engine::Font::Load(BS_FONT);
    return *font;
}

bool Usable(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view markup(reinterpret_cast<const char*>(data), size);
    auto elements = engine::RichText::Parse(markup, engine::Color::White(), 36.0f);
    if (elements.size() > size) __builtin_trap();  // every element comes from at least one byte
    for (const engine::RichElement& e : elements) {
        if (!(e.size > 0.0f) || !std::isfinite(e.size) || !Usable(e.color)) __builtin_trap();
    }
    // Sizes from the markup are limited so that the glyph measures stay meaningful.
    for (engine::RichElement& e : elements) e.size = std::fmin(e.size, 1000.0f);

    engine::TextLayoutSettings settings;
    settings.width = WIDTH;
    engine::SpriteAspect aspect = [](const std::string&, int index) -> std::optional<float> {
        if (index % 3 == 2) return std::nullopt;
        return float(index % 3 + 1);
    };
    engine::TextLayoutResult result = engine::TextLayout::Build(elements, InterfaceFont(), settings, aspect);
    if (result.characterCount != int(elements.size())) __builtin_trap();
    if (result.lineWidths.size() != size_t(result.lineCount)) __builtin_trap();
    std::vector<int> inkPerLine(size_t(result.lineCount), 0);
    for (const engine::PlacedElement& e : result.elements) {
        if (e.line < 0 || e.line >= result.lineCount || e.source >= elements.size()) __builtin_trap();
        ++inkPerLine[size_t(e.line)];
    }
    for (int line = 0; line < result.lineCount; ++line) {
        if (result.lineWidths[size_t(line)] > WIDTH + 0.01f && inkPerLine[size_t(line)] > 1) __builtin_trap();
    }
    return 0;
}
