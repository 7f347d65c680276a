#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Layout measures of one glyph for a font size, in the same units as the size (an em is `size`).
struct GlyphMetrics {
    float advance = 0.0f;  // pen move to the next glyph
    float left = 0.0f;     // ink box's left edge from the pen
    float top = 0.0f;      // ink box's top above the baseline
    float width = 0.0f;    // ink box size
    float height = 0.0f;
    bool present = false;  // the font has the character (else the font's missing-glyph box)
};

// Vertical measures of a font for a size, in the same units as the size.
struct LineMetrics {
    float ascender = 0.0f;    // above the baseline
    float descender = 0.0f;   // below the baseline (negative)
    float lineHeight = 0.0f;  // baseline to baseline
};

// A glyph drawn at a whole pixel size: coverage rows from the top, placed by its bearing.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                   // pixels from the pen to the first column
    int top = 0;                    // pixels from the baseline up to the first row
    std::vector<uint8_t> coverage;  // width * height bytes
};

// A TrueType font read through FreeType. Layout measures scale linearly with the size (they are
// taken unhinted in font units), so a text measures the same on every screen; pictures of glyphs
// are drawn at the whole pixel size they appear at. Main thread only.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a font file; throws std::runtime_error naming the file when FreeType cannot.
    static std::shared_ptr<Font> Load(const std::string& path);
    // Reads a font from the resource folder ("Fonts/DejaVuSans.ttf"); throws naming it.
    static std::shared_ptr<Font> FromResource(const std::string& name);
    // The interface font, "Fonts/DejaVuSans.ttf", read once.
    static std::shared_ptr<Font> Default();

    const std::string& Name() const { return name_; }
    bool HasGlyph(char32_t codePoint) const;
    // Measures of a glyph at a size.
    GlyphMetrics Glyph(char32_t codePoint, float size);
    LineMetrics Line(float size) const;
    // Extra pen move between two neighbours at a size (usually zero or negative).
    float Kerning(char32_t left, char32_t right, float size) const;
    // The glyph's coverage at a whole pixel size (at least 1). With `outlinePixels` above 0, the
    // band that many pixels wide on each side of the glyph's contour instead: drawn under the
    // glyph in a dark colour, it rims the glyph with an outline.
    GlyphBitmap Rasterize(char32_t codePoint, int pixelSize, int outlinePixels = 0);

private:
    struct Face;
    Font(std::unique_ptr<Face> face, std::string name);

    std::unique_ptr<Face> face_;
    std::string name_;
    std::unordered_map<char32_t, GlyphMetrics> unitMetrics_;  // measures for a size of 1
};

}  // namespace engine
