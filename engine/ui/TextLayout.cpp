/*
 * Sets rich text elements into lines and gives the inked ones a box. Setter's constructor works
 * out the sprite widths, then Run calls Break to cut the elements into spans and Place to stack
 * the spans and emit boxes. Break also writes each element's pen x and advance, which Width and
 * Place read afterwards, so those arrays hold the positions of the latest Break only. Run
 * therefore measures the unwrapped width first and breaks for the real lines last.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float FIT_SLACK = 0.001f;  // rounding room before a line counts as too long
constexpr float DEFAULT_TAB_EMS = 4.0f;
constexpr float SPRITE_BELOW_BASELINE = 0.2f;  // share of a sprite's height under the baseline
constexpr float SPRITE_GAP = 0.05f;            // ems after a sprite

bool IsBlank(const RichElement& e) {
    return e.kind == RichKind::TAB ||
           (e.kind == RichKind::GLYPH && (e.codePoint == U' ' || e.codePoint == 0x3000));
}

struct Span {
    size_t begin;
    size_t end;  // one past the last element, the line break included
};

// Works for a single Build call: it keeps references to the arguments, and its three vectors run
// parallel to the elements.
class Setter {
public:
    Setter(const std::vector<RichElement>& elements, Font& font, const TextLayoutSettings& settings,
           const SpriteAspect& spriteAspect)
        : elements_(elements),
          font_(font),
          settings_(settings),
          x_(elements.size()),
          advance_(elements.size()),
          spriteWidth_(elements.size(), -1.0f) {
        for (size_t i = 0; i < elements.size(); ++i) {
            const RichElement& e = elements[i];
            if (e.kind != RichKind::SPRITE || !spriteAspect) continue;
            // A sprite with an aspect of zero or less gets width 0, not -1: it still raises its
            // line and adds a gap, but is not drawn. A missing sprite does none of these.
            if (auto aspect = spriteAspect(e.atlas, e.spriteIndex)) {
                spriteWidth_[i] = e.size * settings.spriteScale * std::max(*aspect, 0.0f);
            }
        }
    }

    TextLayoutResult Run() {
        TextLayoutResult result;
        result.characterCount = int(elements_.size());
        // Break returns one empty line even for no elements, so empty text leaves here with zero
        // lines and zero sizes.
        if (elements_.empty()) return result;
        for (const Span& span : Break(false))
            result.preferredWidth = std::max(result.preferredWidth, Width(span));
        std::vector<Span> lines = Break(settings_.wrap && settings_.width > 0.0f);
        result.lineCount = int(lines.size());
        Place(lines, result);
        return result;
    }

private:
    // Splits into lines, filling each element's pen x and advance within its line.
    std::vector<Span> Break(bool wrap) {
        std::vector<Span> lines;
        size_t start = 0, i = 0;
        float x = 0.0f;
        bool canBreak = false;
        size_t breakAfter = 0;  // the last blank of the line, when canBreak
        while (i < elements_.size()) {
            const RichElement& e = elements_[i];
            if (e.kind == RichKind::LINE_BREAK) {
                x_[i] = x, advance_[i] = 0.0f;
                lines.push_back({start, i + 1});
                start = ++i, x = 0.0f, canBreak = false;
                continue;
            }
            // The first element of a line is not kerned against the last one of the line before.
            // This also keeps Kerning from reading before the first element.
            float kerning = i > start ? Kerning(i) : 0.0f;
            float advance = Advance(i, x + kerning);
            bool blank = IsBlank(e);
            // Blanks never cause a wrap; they hang past the edge. Since i > start is required, a
            // line takes at least one element however narrow the width, and the loop moves on.
            if (wrap && !blank && i > start && x + kerning + advance > settings_.width + FIT_SLACK) {
                // With width 10 and advances of 3, the "c" of "ab cd" would end at 12, so the line
                // is cut after the blank and "c" starts again at 0. In "abcd" there is no blank,
                // so the cut falls right before "d". Going back to `next` sets the moved elements
                // anew, overwriting their old positions.
                size_t next = canBreak ? breakAfter + 1 : i;
                lines.push_back({start, next});
                start = i = next, x = 0.0f, canBreak = false;
                continue;
            }
            x_[i] = x + kerning, advance_[i] = advance;
            x += kerning + advance;
            if (blank) canBreak = true, breakAfter = i;
            ++i;
        }
        // Added even when empty, so text that ends in a line break has a last line with nothing on
        // it.
        lines.push_back({start, elements_.size()});
        return lines;
    }

    float Kerning(size_t i) {
        const RichElement& a = elements_[i - 1];
        const RichElement& b = elements_[i];
        // Pairs are kerned within one font size only; a sprite, a tab or a change of size between
        // glyphs gives none.
        if (a.kind != RichKind::GLYPH || b.kind != RichKind::GLYPH || a.size != b.size) return 0.0f;
        return font_.Kerning(a.codePoint, b.codePoint, b.size);
    }

    float Advance(size_t i, float x) {
        const RichElement& e = elements_[i];
        switch (e.kind) {
            case RichKind::GLYPH:
                return font_.Glyph(e.codePoint, e.size).advance;
            case RichKind::SPRITE:
                return spriteWidth_[i] < 0 ? 0.0f : spriteWidth_[i] + SPRITE_GAP * e.size;
            case RichKind::TAB: {
                float stop = settings_.tabStop > 0 ? settings_.tabStop : DEFAULT_TAB_EMS * e.size;
                // Moves to the next stop strictly after x. With stops every 40, x = 50 advances 30
                // to 80, and x = 80 advances a full 40. The slack makes 79.99 count as 80, so
                // rounding cannot yield a tab of almost no width.
                return (std::floor(x / stop + FIT_SLACK) + 1.0f) * stop - x;
            }
            case RichKind::LINE_BREAK:
                return 0.0f;
        }
        return 0.0f;
    }

    // A line's width up to the end of its last element that is not blank.
    float Width(const Span& span) const {
        float width = 0.0f;
        for (size_t i = span.begin; i < span.end; ++i) {
            const RichElement& e = elements_[i];
            // Skipped blanks still count when something follows, through that element's x. With
            // advances of 10, "a b " is 30 wide: "b" starts at 20 and the last blank adds nothing.
            if (IsBlank(e) || e.kind == RichKind::LINE_BREAK) continue;
            // The picture alone counts, without the gap that its advance includes.
            float extent = e.kind == RichKind::SPRITE ? std::max(spriteWidth_[i], 0.0f) : advance_[i];
            width = std::max(width, x_[i] + extent);
        }
        return width;
    }

    // Heights are measured upwards from the baseline, so a descender below it is negative.
    struct Vertical {
        float ascender;
        float descender;
        float gap;  // the font's spacing beyond ascender and descender
    };

    Vertical Measure(const Span& span) const {
        float size = 0.0f, spriteTop = 0.0f;
        for (size_t i = span.begin; i < span.end; ++i) {
            const RichElement& e = elements_[i];
            // The largest font size sets the line's metrics, and the line break's own size takes
            // part.
            size = std::max(size, e.size);
            if (spriteWidth_[i] >= 0)
                spriteTop = std::max(spriteTop, e.size * settings_.spriteScale * (1 - SPRITE_BELOW_BASELINE));
        }
        // An empty last line has no size of its own and takes that of the line break before it.
        if (size <= 0.0f) size = span.begin > 0 ? elements_[span.begin - 1].size : elements_.front().size;
        LineMetrics m = font_.Line(size);
        return {std::max(m.ascender, spriteTop), m.descender, m.lineHeight - (m.ascender - m.descender)};
    }

    void Place(const std::vector<Span>& lines, TextLayoutResult& result) {
        std::vector<float> baselines;
        float baseline = 0.0f, lastDescender = 0.0f;
        for (size_t k = 0; k < lines.size(); ++k) {
            Vertical v = Measure(lines[k]);
            // The rectangle's top is y = 0, so the first baseline lies one ascender below it. With
            // ascender 30, descender -10, gap 5 and spacing 1, the baselines are -30 and -75 and
            // the height is 75 + 10 = 85. The spacing factor scales the steps between lines, not
            // the first ascender.
            baseline = k == 0 ? -v.ascender
                              : baseline - (-lastDescender + v.ascender + v.gap) * settings_.lineSpacing;
            lastDescender = v.descender;
            baselines.push_back(baseline);
        }
        result.preferredHeight = -baseline - lastDescender;
        float shiftY = 0.0f;
        // Text 85 high in a box of 105 moves down by 10 for MIDDLE and by 20 for BOTTOM. Text
        // taller than the box gets a positive shift and sticks out above the top.
        if (settings_.verticalAlign == TextVerticalAlign::MIDDLE)
            shiftY = -(settings_.height - result.preferredHeight) / 2;
        if (settings_.verticalAlign == TextVerticalAlign::BOTTOM)
            shiftY = -(settings_.height - result.preferredHeight);

        // The limit is compared with element indices, so blanks and line breaks use it up as well.
        size_t visible =
            settings_.maxVisibleCharacters < 0 ? elements_.size() : size_t(settings_.maxVisibleCharacters);
        for (size_t k = 0; k < lines.size(); ++k) {
            // Taken from the whole line, hidden elements included, so alignment does not shift as
            // more of them are shown.
            float width = Width(lines[k]);
            result.lineWidths.push_back(width);
            float shiftX = 0.0f;
            if (settings_.align == TextAlign::CENTER) shiftX = (settings_.width - width) / 2;
            if (settings_.align == TextAlign::RIGHT) shiftX = settings_.width - width;
            for (size_t i = lines[k].begin; i < lines[k].end && i < visible; ++i) {
                Emit(i, glm::vec2(shiftX + x_[i], baselines[k] + shiftY), int(k), result);
            }
        }
    }

    void Emit(size_t i, glm::vec2 pen, int line, TextLayoutResult& result) {
        const RichElement& e = elements_[i];
        PlacedElement placed{i,      e.kind, e.codePoint, e.atlas, e.spriteIndex, e.color,
                             e.size, pen,    pen,         pen,     line};
        if (e.kind == RichKind::GLYPH) {
            GlyphMetrics g = font_.Glyph(e.codePoint, e.size);
            // Glyphs without ink, such as a space, are left out, so positions in the result differ
            // from element indices; `source` links them.
            if (g.width <= 0 || g.height <= 0) return;
            placed.min = pen + glm::vec2(g.left, g.top - g.height);
            placed.max = pen + glm::vec2(g.left + g.width, g.top);
        } else if (e.kind == RichKind::SPRITE && spriteWidth_[i] > 0) {
            float height = e.size * settings_.spriteScale;
            // A sprite of height 50 reaches from 10 below the baseline to 40 above it.
            placed.min = pen + glm::vec2(0.0f, -SPRITE_BELOW_BASELINE * height);
            placed.max = placed.min + glm::vec2(spriteWidth_[i], height);
        } else {
            return;
        }
        result.elements.push_back(std::move(placed));
    }

    const std::vector<RichElement>& elements_;
    Font& font_;
    const TextLayoutSettings& settings_;
    // Pen x from the line's left edge, kerning included and alignment not.
    std::vector<float> x_;
    std::vector<float> advance_;
    std::vector<float> spriteWidth_;  // -1 for elements that are no sprite, or a missing one
};

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<RichElement>& elements, Font& font,
                                   const TextLayoutSettings& settings, const SpriteAspect& spriteAspect) {
    return Setter(elements, font, settings, spriteAspect).Run();
}

}  // namespace engine
