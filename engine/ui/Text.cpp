/*
 * Lays out rich text and turns the result into textured quads. Layout parses and places the text,
 * and keeps the result until a snapshot of the inputs from Current differs. Populate then draws
 * from that result in layers, with AddGlyphs run once for each of shadow, outline and face, and
 * the inline sprites added last. Fonts and atlases are looked up through ResolveFont and
 * AtlasNamed, which supply the defaults.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"

namespace engine {
namespace {

constexpr int MAX_GLYPH_PIXELS = 256;

}  // namespace

void Text::ApplyStyle(const TextStyle& style) {
    fontSize = style.fontSize;
    color = style.color;
    align = style.align;
    verticalAlign = style.verticalAlign;
    wrap = style.wrap;
    lineSpacing = style.lineSpacing;
    // A style without a font leaves the text's present one in place.
    if (style.font) font = style.font;
}

void Text::ApplyStyle(const std::string& styleName) {
    ApplyStyle(TextStyle::Get(styleName));
}

Font& Text::ResolveFont() {
    // The default is stored in the member, so the lookup happens once and later calls give the
    // same font.
    if (!font) font = Font::Default();
    return *font;
}

std::shared_ptr<SpriteAtlas> Text::AtlasNamed(const std::string& name) const {
    if (!name.empty()) return SpriteAtlas::Named(name);
    return spriteAtlas ? spriteAtlas : SpriteAtlas::Named(DEFAULT_ATLAS);
}

Text::Settings Text::Current() {
    auto* rect = GetComponent<RectTransform>();
    glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    // The values fill Settings by position, so their order must match the order of its fields.
    return {text_,       color,          fontSize,         lineSpacing, tabStop,
            spriteScale, align,          verticalAlign,    wrap,        maxVisibleCharacters,
            size,        &ResolveFont(), spriteAtlas.get()};
}

// Colour and font size are part of the snapshot because the parser writes them into each element.
// alpha, shadow and outline are not, as they are applied while drawing and need no new layout. The
// returned reference is to a member that the next rebuild overwrites.
const TextLayoutResult& Text::Layout() {
    Settings now = Current();
    if (laidOut_ && *laidOut_ == now) return layout_;
    TextLayoutSettings settings;
    settings.width = now.size.x;
    settings.height = now.size.y;
    settings.wrap = wrap;
    settings.align = align;
    settings.verticalAlign = verticalAlign;
    settings.lineSpacing = lineSpacing;
    settings.tabStop = tabStop;
    settings.maxVisibleCharacters = maxVisibleCharacters;
    settings.spriteScale = spriteScale;
    SpriteAspect aspect = [this](const std::string& atlasName, int index) -> std::optional<float> {
        auto atlas = AtlasNamed(atlasName);
        const Sprite* sprite = atlas ? atlas->Get(index) : nullptr;
        // No aspect is reported for a missing sprite or one without height, which also avoids
        // dividing by zero. A 64 x 32 sprite reports 2.
        if (!sprite || sprite->Height() <= 0) return std::nullopt;
        return sprite->Width() / sprite->Height();
    };
    layout_ = TextLayout::Build(RichText::Parse(text_, color, fontSize), ResolveFont(), settings, aspect);
    laidOut_ = std::move(now);
    return layout_;
}

void Text::Populate(UiMesh& mesh, const UiRect& rect, float pixelScale) {
    // The layout's coordinates start at the top-left corner with y up, so the origin is the
    // rectangle's left edge and its upper y.
    glm::vec2 origin(rect.min.x, rect.Max().y);
    // Quads are added from back to front: shadow, outline, glyph faces, then sprites.
    if (shadowColor) AddGlyphs(mesh, origin + shadowOffset, pixelScale, shadowColor, outlineColor.has_value());
    if (outlineColor) AddGlyphs(mesh, origin, pixelScale, outlineColor, true);
    AddGlyphs(mesh, origin, pixelScale, std::nullopt);
    const TextLayoutResult& layout = Layout();
    for (const PlacedElement& e : layout.elements) {
        if (e.kind != RichKind::SPRITE) continue;
        auto atlas = AtlasNamed(e.atlas);
        const Sprite* sprite = atlas ? atlas->Get(e.spriteIndex) : nullptr;
        if (!sprite) continue;
        glm::vec4 colour = e.color.ToVec4();
        colour.a *= alpha;
        mesh.AddQuad({sprite->texture, nullptr, false}, origin + e.min, origin + e.max, sprite->UvMin(), sprite->UvMax(),
                     colour);
    }
}

void Text::AddGlyphs(UiMesh& mesh, glm::vec2 origin, float pixelScale, std::optional<Color> tint, bool outline) {
    const TextLayoutResult& layout = Layout();
    Font& face = ResolveFont();
    for (const PlacedElement& e : layout.elements) {
        if (e.kind != RichKind::GLYPH) continue;
        glm::vec4 colour = e.color.ToVec4();
        // The tint replaces the colour but multiplies the opacity, so the shadow of
        // half-transparent text fades with it: 0.5 * 0.5 leaves 0.25, before alpha is applied.
        if (tint) colour = glm::vec4(glm::vec3(tint->ToVec4()), tint->a * colour.a);
        colour.a *= alpha;
        // Huge glyphs are drawn at a capped size and stretched, so they never outgrow a page.
        int pixels = int(std::clamp(std::round(e.size * pixelScale), 1.0f, float(MAX_GLYPH_PIXELS)));
        // Converts the cached glyph's pixels back to text units. Size 36 at scale 2 is drawn at 72
        // pixels, 0.5 units each; size 300 would need 600, is capped at 256, and gets about 1.17
        // units each.
        float unitsPerPixel = e.size / float(pixels);
        // The outline width is in units, so 4 units at 0.5 per pixel make a band of 8 pixels. At
        // least one pixel is kept, so an outline doesn't vanish on small text.
        int band = outline ? std::max(1, int(std::round(outlineWidth / unitsPerPixel))) : 0;
        const GlyphCache::Glyph& glyph = GlyphCache::Shared().Get(face, e.codePoint, pixels, band);
        // Skipping a glyph without a texture doesn't shift the others, since each has its own pen
        // position from the layout.
        if (!glyph.texture) continue;
        glm::vec2 low = origin + e.pen + glyph.offset * unitsPerPixel;
        mesh.AddQuad({glyph.texture, nullptr, false}, low, low + glyph.size * unitsPerPixel, glyph.uvMin, glyph.uvMax,
                     colour);
    }
}

}  // namespace engine
