#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/TextureAtlas.h"

namespace engine {

class Font;

// Pictures of glyphs drawn once per font, character and pixel size, packed into atlas pages of
// PAGE_SIZE pixels; a new page opens when one is full. Fonts are expected to live for the run.
class GlyphCache {
public:
    static constexpr int PAGE_SIZE = 1024;

    // Where a glyph's picture is, and where it sits from the pen, in pixels (y up).
    struct Glyph {
        std::shared_ptr<Texture> texture;  // nullptr for a glyph without ink (a blank)
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 offset{0.0f};  // lower-left corner from the pen
        glm::vec2 size{0.0f};
    };

    // The cache every text shares.
    static GlyphCache& Shared();

    // The glyph at a whole pixel size, drawn now if it is new; with `outlinePixels`, its outline
    // band of that width (Font::Rasterize).
    const Glyph& Get(Font& font, char32_t codePoint, int pixelSize, int outlinePixels = 0);
    // Hands the pages' new pictures to their textures (once per rebuilt frame).
    void Flush();
    int PageCount() const { return int(pages_.size()); }

private:
    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> glyphs_;
    std::vector<std::unique_ptr<TextureAtlas>> pages_;
};

}  // namespace engine
