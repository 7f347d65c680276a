/*
 * Draws each glyph the first time it is asked for, packs its coverage into the newest atlas page
 * and answers later requests from a map. Get fills the pages and Flush passes what they gained to
 * the textures, so a frame's Get calls come before its Flush. Entries and pages are only added, so
 * both grow with every new key.
 */
#include "engine/ui/GlyphCache.h"

#include <stdexcept>

#include "engine/ui/Font.h"

namespace engine {

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Glyph& GlyphCache::Get(Font& font, char32_t codePoint, int pixelSize, int outlinePixels) {
    auto key = std::make_tuple(static_cast<const Font*>(&font), codePoint, pixelSize, outlinePixels);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    Glyph glyph;
    GlyphBitmap bitmap = font.Rasterize(codePoint, pixelSize, outlinePixels);
    // A glyph without ink skips the packing but is still stored below, so it is not rasterized
    // again.
    if (bitmap.width > 0 && bitmap.height > 0) {
        std::optional<glm::ivec4> place;
        // Only the newest page is tried; space left on earlier ones is not revisited.
        if (!pages_.empty())
            place = pages_.back()->AddCoverage(bitmap.width, bitmap.height, bitmap.coverage.data());
        if (!place) {
            pages_.push_back(std::make_unique<TextureAtlas>(PAGE_SIZE));
            place = pages_.back()->AddCoverage(bitmap.width, bitmap.height, bitmap.coverage.data());
        }
        if (!place) {
            throw std::runtime_error("glyph U+" + std::to_string(uint32_t(codePoint)) + " of \"" +
                                     font.Name() + "\" at " + std::to_string(pixelSize) +
                                     " px does not fit a glyph page");
        }
        const float page = float(PAGE_SIZE);
        glyph.texture = pages_.back()->GetTexture();
        // `place` is x, y, width, height in page pixels: x 256 and width 64 give u from 0.25 to
        // 0.3125.
        glyph.uvMin = glm::vec2(place->x, place->y) / page;
        glyph.uvMax = glm::vec2(place->x + place->z, place->y + place->w) / page;
        glyph.offset = {float(bitmap.left), float(bitmap.top - bitmap.height)};
        glyph.size = {float(bitmap.width), float(bitmap.height)};
    }
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

void GlyphCache::Flush() {
    for (auto& page : pages_) page->Flush();
}

}  // namespace engine
