/*
 * Wraps one FreeType face per font and draws both layout measures and pictures from it. Measures
 * are read unscaled in font units and multiplied by the size, while Rasterize sets a pixel size on
 * the face and copies out a coverage bitmap, or a stroked band for outlines. The face is shared,
 * changing state: a glyph load overwrites its one glyph slot, so results are copied out before the
 * next load.
 */
#include "engine/ui/Font.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr const char* DEFAULT_FONT = "Fonts/DejaVuSans.ttf";

// One FreeType library for every font of the run.
FT_Library Library() {
    // Made on first use; if this throws, the static stays unset and the next call tries again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType could not start");
        return made;
    }();
    return library;
}

}  // namespace

// Keeps FreeType's types out of the header. The destructor also releases the face when Load throws
// half way, and tolerates one that was not opened.
struct Font::Face {
    FT_Face face = nullptr;
    float unitsPerEm = 1.0f;
    int pixelSize = 0;  // size last set for rasterising
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::unique_ptr<Face> face, std::string name) : face_(std::move(face)), name_(std::move(name)) {}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto face = std::make_unique<Face>();
    if (FT_New_Face(Library(), path.c_str(), 0, &face->face) != 0) {
        throw std::runtime_error("cannot read font \"" + path + "\"");
    }
    if (!FT_IS_SCALABLE(face->face)) throw std::runtime_error("font \"" + path + "\" is not scalable");
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    face->unitsPerEm = float(face->face->units_per_EM);
    return std::shared_ptr<Font>(new Font(std::move(face), path));
}

std::shared_ptr<Font> Font::FromResource(const std::string& name) {
    return Load(Resources::Resolve(name).string());
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = FromResource(DEFAULT_FONT);
    return font;
}

bool Font::HasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(face_->face, FT_ULong(codePoint)) != 0;
}

// Each character is measured once for size 1 and scaled after that. With 2048 units per em, an
// advance of 1024 is stored as 0.5 and gives 20 at size 40.
GlyphMetrics Font::Glyph(char32_t codePoint, float size) {
    auto it = unitMetrics_.find(codePoint);
    if (it == unitMetrics_.end()) {
        GlyphMetrics unit;
        FT_UInt index = FT_Get_Char_Index(face_->face, FT_ULong(codePoint));
        unit.present = index != 0;
        // FT_LOAD_NO_SCALE ignores the pixel size left by Rasterize. Index 0 loads the
        // missing-glyph box; a failed load leaves zero measures, which are cached too.
        if (FT_Load_Glyph(face_->face, index, FT_LOAD_NO_SCALE) == 0) {
            const FT_Glyph_Metrics& m = face_->face->glyph->metrics;
            float em = face_->unitsPerEm;
            unit.advance = float(m.horiAdvance) / em;
            unit.left = float(m.horiBearingX) / em;
            unit.top = float(m.horiBearingY) / em;
            unit.width = float(m.width) / em;
            unit.height = float(m.height) / em;
        }
        it = unitMetrics_.emplace(codePoint, unit).first;
    }
    GlyphMetrics scaled = it->second;
    scaled.advance *= size;
    scaled.left *= size;
    scaled.top *= size;
    scaled.width *= size;
    scaled.height *= size;
    return scaled;
}

LineMetrics Font::Line(float size) const {
    float em = face_->unitsPerEm;
    const FT_FaceRec& f = *face_->face;
    return {float(f.ascender) / em * size, float(f.descender) / em * size, float(f.height) / em * size};
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (!FT_HAS_KERNING(face_->face)) return 0.0f;
    FT_Vector delta{0, 0};
    FT_UInt a = FT_Get_Char_Index(face_->face, FT_ULong(left));
    FT_UInt b = FT_Get_Char_Index(face_->face, FT_ULong(right));
    if (FT_Get_Kerning(face_->face, a, b, FT_KERNING_UNSCALED, &delta) != 0) return 0.0f;
    // With 2000 units per em, a kerning of -100 at size 40 moves the pen back by 2.
    return float(delta.x) / face_->unitsPerEm * size;
}

namespace {

GlyphBitmap Copy(const FT_Bitmap& bitmap, int left, int top) {
    GlyphBitmap out;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.left = left;
    out.top = top;
    out.coverage.resize(size_t(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // Rows in FreeType's buffer are pitch bytes apart, which may exceed the width; the copy is
        // packed.
        const unsigned char* source = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
        std::copy(source, source + out.width, out.coverage.begin() + ptrdiff_t(row) * out.width);
    }
    return out;
}

// The band of `pixels` each side of the loaded glyph's contour, as coverage.
GlyphBitmap Stroke(FT_GlyphSlot slot, int pixels) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return {};
    FT_Stroker stroker = nullptr;
    GlyphBitmap out;
    if (FT_Stroker_New(Library(), &stroker) == 0) {
        // The radius is in 26.6 fixed point, 64 to the pixel: 3 pixels are 192.
        FT_Stroker_Set(stroker, FT_Fixed(pixels) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Both calls replace the glyph and free the old one when they succeed, and leave it when
        // they fail, so exactly one glyph remains to be freed below.
        if (FT_Glyph_Stroke(&glyph, stroker, 1) == 0 && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
            out = Copy(bitmap->bitmap, bitmap->left, bitmap->top);
        }
        FT_Stroker_Done(stroker);
    }
    FT_Done_Glyph(glyph);
    return out;
}

}  // namespace

GlyphBitmap Font::Rasterize(char32_t codePoint, int pixelSize, int outlinePixels) {
    pixelSize = std::max(pixelSize, 1);
    // The face holds one size at a time, so it is set only on a change and recorded after success.
    if (face_->pixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(face_->face, 0, FT_UInt(pixelSize)) != 0) {
            throw std::runtime_error("font \"" + name_ + "\" cannot be drawn at " +
                                     std::to_string(pixelSize) + " px");
        }
        face_->pixelSize = pixelSize;
    }
    FT_UInt index = FT_Get_Char_Index(face_->face, FT_ULong(codePoint));
    if (outlinePixels > 0) {
        // Stroking needs the outline, so embedded bitmaps are refused and the glyph is not
        // rendered yet.
        if (FT_Load_Glyph(face_->face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
        return Stroke(face_->face->glyph, outlinePixels);
    }
    if (FT_Load_Glyph(face_->face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return {};
    const FT_GlyphSlot slot = face_->face->glyph;
    return Copy(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

}  // namespace engine
