// Setting rich text into lines with the interface font's real measures.
#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Lays out parsed markup with a real font and checks where lines, pens and sprites end up. Set
// runs the whole path from markup through RichText::Parse to TextLayout::Build, and Line reads
// back what landed on one line. Expected widths are mostly measured by Advance, which uses the
// same layout with wrapping off, so the tests compare layouts with each other and need no numbers
// taken from the font.
constexpr float SIZE = 40.0f;

class TextLayoutTest : public ::testing::Test {
protected:
    // The test framework calls this once before the first test of the suite, so the font file is
    // read once and shared by all the tests.
    static void SetUpTestSuite() {
        font_ = Font::Load(std::string(BS_RESOURCE_DIR) + "/Fonts/DejaVuSans.ttf");
    }
    static void TearDownTestSuite() { font_.reset(); }

    TextLayoutResult Set(const std::string& markup, TextLayoutSettings settings = {}) {
        // Atlas "wide" pictures are twice as wide as high; the text's own atlas has square ones 0 to 9.
        SpriteAspect aspect = [](const std::string& atlas, int index) -> std::optional<float> {
            if (atlas == "wide") return 2.0f;
            if (atlas.empty() && index < 10) return 1.0f;
            // No ratio means there is no such picture. "nowhere" index 3 ends here, while index 2
            // without an atlas name gets 1.0.
            return std::nullopt;
        };
        return TextLayout::Build(RichText::Parse(markup, Color::White(), SIZE), *font_, settings, aspect);
    }

    float Advance(const std::string& text) {
        TextLayoutSettings unwrapped;
        unwrapped.wrap = false;
        return Set(text, unwrapped).preferredWidth;
    }

    // Each code point is cut down to a char, so this suits ASCII markup only. Blanks leave no
    // placed element, which is why "aaa bbb" reads back as "aaabbb".
    static std::string Line(const TextLayoutResult& r, int line) {
        std::string out;
        for (const PlacedElement& e : r.elements) {
            if (e.line == line) out += e.kind == RichKind::SPRITE ? '#' : char(e.codePoint);
        }
        return out;
    }

    static std::shared_ptr<Font> font_;
};

std::shared_ptr<Font> TextLayoutTest::font_;

TEST_F(TextLayoutTest, WrapsAtBlanksAndSplitsWordsLongerThanTheLine) {
    TextLayoutSettings settings;
    // The spare unit keeps rounding from pushing "bbb" to the next line, yet leaves no room for
    // "ccc".
    settings.width = Advance("aaa bbb") + 1.0f;
    TextLayoutResult r = Set("aaa bbb ccc", settings);
    ASSERT_EQ(r.lineCount, 2);
    EXPECT_EQ(Line(r, 0), "aaabbb");
    EXPECT_EQ(Line(r, 1), "ccc");
    // Six letters come before it and blanks are not placed, so element 6 is the first 'c'.
    EXPECT_NEAR(r.elements[6].pen.x, 0.0f, 0.01f) << "a wrapped line starts at the left edge";
    EXPECT_NEAR(r.lineWidths[0], Advance("aaa bbb"), 0.01f) << "the blank the line broke at is not counted";

    // Room for two letters and no blank to break at: five letters split as 2 + 2 + 1, three lines.
    settings.width = Advance("WW") + 1.0f;
    r = Set("WWWWW", settings);
    EXPECT_EQ(r.lineCount, 3);
    EXPECT_EQ(Line(r, 2), "W");

    settings.wrap = false;
    EXPECT_EQ(Set("aaa bbb ccc", settings).lineCount, 1);
}

TEST_F(TextLayoutTest, PreferredWidthIsTheWidestUnwrappedLineWhateverTheRectangle) {
    float oneLine = Advance("Floor 12");
    EXPECT_GT(oneLine, SIZE * 2);
    TextLayoutSettings narrow;
    // Far narrower than "Floor 12", so the text takes more than its two written lines while the
    // preferred width stays that of the unwrapped one.
    narrow.width = 30.0f;
    TextLayoutResult r = Set("Floor 12\nab", narrow);
    EXPECT_NEAR(r.preferredWidth, oneLine, 0.01f);
    EXPECT_GT(r.lineCount, 2);
    EXPECT_NEAR(Advance("ab  "), Advance("ab"), 0.01f) << "trailing blanks add no width";
    EXPECT_NEAR(Advance("<size=80>ab</size>"), 2 * Advance("ab"), 0.1f);
    // A sprite is as high as the text size, and the ratio of 2 makes it 80 wide.
    EXPECT_NEAR(Advance("<sprite=\"wide\" index=0>"), 2 * SIZE, 0.01f);
}

TEST_F(TextLayoutTest, LineCountFollowsBreaksAndEmptyTextHasNone) {
    // Each break opens a new line even with nothing behind it, so n breaks give n + 1 lines; only
    // the empty text gives 0.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"a", 1}, {"a\nb", 2}, {"a\n", 2}, {"\n\n", 3}};
    for (const auto& [markup, lines] : cases) EXPECT_EQ(Set(markup).lineCount, lines) << markup;
}

TEST_F(TextLayoutTest, VisibleLimitCountsCodePointsAndNeverMovesWhatIsShown) {
    TextLayoutResult full = Set("Привет мир");
    // Six letters, a blank and three letters: the blank counts as a character though it is not
    // placed.
    EXPECT_EQ(full.characterCount, 10);
    TextLayoutSettings typing;
    typing.maxVisibleCharacters = 3;
    TextLayoutResult partial = Set("Привет мир", typing);
    ASSERT_EQ(partial.elements.size(), 3u);
    const char32_t expected[] = {U'П', U'р', U'и'};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(partial.elements[i].codePoint, expected[i]);
        EXPECT_EQ(partial.elements[i].pen, full.elements[i].pen);
    }
    // The hidden rest is still measured, so a box sized from the text does not grow while it is
    // typed out.
    EXPECT_EQ(partial.preferredWidth, full.preferredWidth);

    typing.maxVisibleCharacters = 2;
    TextLayoutResult sprites = Set("<color=#f00><sprite=1>ab", typing);
    ASSERT_EQ(sprites.elements.size(), 2u) << "tags count nothing, a sprite counts one";
    EXPECT_EQ(sprites.elements[0].kind, RichKind::SPRITE);
    EXPECT_EQ(sprites.elements[1].codePoint, U'a');
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineInTheRectangle) {
    TextLayoutSettings settings;
    settings.width = 400.0f;
    settings.height = 300.0f;
    float wide = Advance("abcd"), narrow = Advance("ab");
    struct AlignCase {
        TextAlign align;
        TextVerticalAlign vertical;
        float firstX;  // pen of line 1's first glyph
    };
    const AlignCase cases[] = {
        {TextAlign::LEFT, TextVerticalAlign::TOP, 0.0f},
        {TextAlign::CENTER, TextVerticalAlign::MIDDLE, (400.0f - narrow) / 2},
        {TextAlign::RIGHT, TextVerticalAlign::BOTTOM, 400.0f - narrow},
    };
    for (const AlignCase& c : cases) {
        settings.align = c.align;
        settings.verticalAlign = c.vertical;
        TextLayoutResult r = Set("abcd\nab", settings);
        ASSERT_EQ(r.elements.size(), 6u);
        // The break is not placed, so element 4 is the 'a' that opens the second line. Each line
        // is aligned by its own width, hence the narrow one in the expected values.
        EXPECT_NEAR(r.elements[4].pen.x, c.firstX, 0.01f);
        // The pen lies on the baseline, so the ascender above it gives the top of the block. Y
        // grows upwards from 0 at the rectangle's top to -300 at its bottom: a block 100 high
        // would have its top at 0, -100 or -200 for top, middle and bottom.
        float top = r.elements[0].pen.y + font_->Line(SIZE).ascender;
        float bottom = top - r.preferredHeight;
        float expectedTop = c.vertical == TextVerticalAlign::TOP      ? 0.0f
                            : c.vertical == TextVerticalAlign::MIDDLE ? (r.preferredHeight - 300.0f) / 2
                                                                      : r.preferredHeight - 300.0f;
        EXPECT_NEAR(top, expectedTop, 0.01f);
        EXPECT_LT(bottom, top);
    }
    EXPECT_GT(wide, narrow);
}

TEST_F(TextLayoutTest, TabsMoveToTheNextStop) {
    TextLayoutSettings settings;
    // Stops lie at multiples of 100. A pen short of 100 moves there, one already past it moves to
    // 200, and two tabs in a row pass two stops.
    settings.tabStop = 100.0f;
    settings.wrap = false;
    TextLayoutResult r = Set("a\tb", settings);
    EXPECT_NEAR(r.elements.back().pen.x, 100.0f, 0.01f);
    r = Set("abcdefgh\tb", settings);
    ASSERT_GT(Advance("abcdefgh"), 100.0f);
    EXPECT_NEAR(r.elements.back().pen.x, 200.0f, 0.01f);
    r = Set("\t\tb", settings);
    EXPECT_NEAR(r.elements.back().pen.x, 200.0f, 0.01f);
}

TEST_F(TextLayoutTest, LargerTextOnALineMakesThatLineTaller) {
    LineMetrics small = font_->Line(SIZE), large = font_->Line(80);
    float plain = Set("a\nb").preferredHeight;
    // One step between the two baselines, plus the ascender above the first and the descender
    // below the last. The descender is negative, so subtracting it adds height.
    EXPECT_NEAR(plain, small.lineHeight + small.ascender - small.descender, 0.01f);
    // The first line reaches higher and lower; the second keeps its own gap.
    float raised = Set("<size=80>a</size>\nb").preferredHeight;
    EXPECT_NEAR(raised - plain, (large.ascender - small.ascender) + (small.descender - large.descender),
                0.01f);
}

TEST_F(TextLayoutTest, MissingSpritesTakeNoRoomAndDrawNothing) {
    TextLayoutResult r = Set("a<sprite=\"nowhere\" index=3>b");
    ASSERT_EQ(r.elements.size(), 2u);
    EXPECT_NEAR(r.preferredWidth, Advance("ab"), 0.5f);  // only kerning could differ
    r = Set("a<sprite=2>b");
    ASSERT_EQ(r.elements.size(), 3u);
    EXPECT_NEAR(r.elements[1].max.x - r.elements[1].min.x, SIZE, 0.01f);
    EXPECT_NEAR(r.elements[1].max.y - r.elements[1].min.y, SIZE, 0.01f);
}

}  // namespace
}  // namespace engine
