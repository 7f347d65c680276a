// Parsing of the interface's rich-text tags, including the broken markup the game may build.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Feeds markup to RichText::Parse and compares the flat list of elements it returns, by kind, code
// point, style and sprite fields. Each parse starts from the base style BASE and SIZE, which no
// tag in the tables sets by itself, so a style that leaks out of its tag or is not restored shows
// up as a wrong value. Tables of cases run through loops that name the markup when a check fails.
// The last test covers Utf8 on its own, both ways, since the Glyphs helper relies on Utf8::Append
// to turn elements back into text.
const Color BASE{0.1f, 0.2f, 0.3f, 1.0f};
constexpr float SIZE = 40.0f;

// A sprite has no code point worth showing, so a fixed word stands in for it. The result serves
// both as the value compared and as the message when a count is wrong.
std::string Glyphs(const std::vector<RichElement>& elements) {
    std::string out;
    for (const RichElement& e : elements) {
        if (e.kind == RichKind::SPRITE)
            out += "[sprite]";
        else
            Utf8::Append(out, e.codePoint);
    }
    return out;
}

// Hex channels are n / 255 and the tables write them rounded, so an exact comparison would fail:
// 0x88 is 136 / 255 = 0.5333, written 0.533.
bool Same(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

// One expected character: its code point, colour and size.
struct Styled {
    char32_t c;
    Color color;
    float size;
};

struct StyleCase {
    const char* markup;
    std::vector<Styled> expected;
};

const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};

TEST(RichTextTest, ColourAndSizeTagsStyleTheTextBetweenThem) {
    // Relative sizes count from the base size and not from the size in force: 50% of 40 is 20, and
    // the +10 after it gives 50, not 30. Colour and size close independently, so </size> leaves an
    // open colour alone, and closing an inner colour goes back to the one around it.
    const StyleCase cases[] = {
        {"a", {{'a', BASE, SIZE}}},
        {"<color=#FF0000>a</color>b", {{'a', RED, SIZE}, {'b', BASE, SIZE}}},
        {"<color=#f00>a", {{'a', RED, SIZE}}},  // short form, never closed
        {"<color=#ff000099>a", {{'a', {1, 0, 0, 0.6f}, SIZE}}},
        {"<color=#fff9>a", {{'a', {1, 1, 1, 0.6f}, SIZE}}},
        {"<COLOR=red>a</COLOR>", {{'a', RED, SIZE}}},
        {"<size=60>a</size>b", {{'a', BASE, 60}, {'b', BASE, SIZE}}},
        {"<size=50%>a<size=+10>b", {{'a', BASE, 20}, {'b', BASE, 50}}},
        {"<size=60><color=#00FF00>a</size>b</color>c",  // closed out of order
         {{'a', GREEN, 60}, {'b', GREEN, SIZE}, {'c', BASE, SIZE}}},
        {"<color=#f00><color=#0f0>a</color>b</color>c",
         {{'a', GREEN, SIZE}, {'b', RED, SIZE}, {'c', BASE, SIZE}}},
        {"</color></size>a", {{'a', BASE, SIZE}}},                              // closings with nothing open
        {"<size=1e30>a<size=5000%>b", {{'a', BASE, 1000}, {'b', BASE, 1000}}},  // cut to the largest size
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.markup);
        auto elements = RichText::Parse(c.markup, BASE, SIZE);
        // Stops the test on a wrong count, because the loop below indexes the expected list by the
        // parsed one and would run past its end.
        ASSERT_EQ(elements.size(), c.expected.size()) << Glyphs(elements);
        for (size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(elements[i].codePoint, c.expected[i].c);
            EXPECT_TRUE(Same(elements[i].color, c.expected[i].color)) << "character " << i;
            EXPECT_FLOAT_EQ(elements[i].size, c.expected[i].size) << "character " << i;
        }
    }
}

TEST(RichTextTest, AnythingThatIsNoWellFormedTagStaysText) {
    // A refused tag keeps all its characters, so nothing the player should read vanishes. In the
    // last case the first '<' is plain text, yet the tag right behind it still counts, which
    // leaves "<a".
    const std::pair<const char*, const char*> cases[] = {
        {"<b>x</b>", "<b>x</b>"},
        {"a < b > c", "a < b > c"},
        {"<color=#zz>a", "<color=#zz>a"},
        {"<color=>a", "<color=>a"},
        {"<size=-100>a", "<size=-100>a"},  // would be no size at all
        {"<size=big>a", "<size=big>a"},
        {"<size=nan>a", "<size=nan>a"},
        {"<sprite=\"coin_icon\">", "<sprite=\"coin_icon\">"},  // an atlas without an index
        {"<sprite=\"coin_icon index=1>", "<sprite=\"coin_icon index=1>"},
        {"<sprite=2 colour=1>", "<sprite=2 colour=1>"},
        {"x<", "x<"},
        {"<<color=#f00>a", "<a"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(Glyphs(RichText::Parse(markup, BASE, SIZE)), shown) << markup;
    }
}

TEST(RichTextTest, SpriteTagsNameTheAtlasIndexAndTint) {
    struct SpriteCase {
        const char* markup;
        const char* atlas;
        int index;
        bool tint;
        Color color;
    };
    // Without tint a sprite is drawn white and takes only the alpha of the text colour; with
    // tint=1 it takes the whole colour. The short form doubles each digit, so the 8 of #f008 is
    // 0x88, or 0.533.
    const SpriteCase cases[] = {
        {"<sprite=3>", "", 3, false, Color::White()},
        {"<sprite index=7>", "", 7, false, Color::White()},
        {"<sprite=\"floors_icons\" index=2>", "floors_icons", 2, false, Color::White()},
        {"<sprite=coin_icon index=0>", "coin_icon", 0, false, Color::White()},
        {"<color=#f00><sprite=\"coin_icon\" index=1 tint=1>", "coin_icon", 1, true, RED},
        {"<color=#f008><sprite=4>", "", 4, false, {1, 1, 1, 0.533f}},  // untinted keeps the text's alpha
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.markup);
        auto elements = RichText::Parse(c.markup, BASE, SIZE);
        ASSERT_EQ(elements.size(), 1u) << Glyphs(elements);
        EXPECT_EQ(elements[0].kind, RichKind::SPRITE);
        EXPECT_EQ(elements[0].atlas, c.atlas);
        EXPECT_EQ(elements[0].spriteIndex, c.index);
        EXPECT_EQ(elements[0].tint, c.tint);
        EXPECT_TRUE(Same(elements[0].color, c.color));
    }
}

TEST(RichTextTest, LineBreaksTabsAndCodePointsAreSeparateElements) {
    // The three Cyrillic letters take six bytes but must give three glyphs, and "\r\n" must give
    // one break, not two: eight elements in all.
    auto elements = RichText::Parse("Мир\t<sprite=1>\r\nok", BASE, SIZE);
    std::vector<RichKind> kinds;
    for (const RichElement& e : elements) kinds.push_back(e.kind);
    using K = RichKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::GLYPH, K::GLYPH, K::GLYPH, K::TAB, K::SPRITE, K::LINE_BREAK, K::GLYPH,
                                     K::GLYPH}));
    EXPECT_EQ(elements[0].codePoint, U'М');
}

TEST(Utf8Test, MalformedBytesEachBecomeOneReplacementCharacter) {
    // The split literals keep the 'a' from being read as another hex digit of the escape before
    // it. In the first case D0 9F carries the bits 0x10 and 0x1F, and 0x10 * 64 + 0x1F is U+041F.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a\xD0\x9F", U"aП"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF"
         "a",
         U"\uFFFDa"},
        {"a\xD0", U"a\uFFFD"},  // cut short at the end
        {"\xD0"
         "a",
         U"\uFFFDa"},                             // continuation missing
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& [bytes, expected] : cases) {
        auto decoded = Utf8::Decode(bytes);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), expected);
    }
    std::string encoded;
    // The loop runs over the literal's array, which includes its closing zero; the check keeps
    // that zero out of the encoded bytes.
    for (char32_t c : U"Привет\U0001F600")
        if (c) Utf8::Append(encoded, c);
    EXPECT_EQ(encoded, "Привет\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace engine
