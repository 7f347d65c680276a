/*
 * Checks how Color turns hex text and HSV values into four float channels and back, and how it
 * blends two colours. Most tests run a small table through one conversion and compare channel by
 * channel, with a tolerance where the arithmetic rounds. Bad text goes through both parsing entry
 * points, the one that throws and the one that returns false, so the two must reject the same
 * inputs.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

using engine::Color;

TEST(ColorParse, AcceptsTheFourHexForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // In the short forms each digit stands for itself twice: the 8 in "#F80" reads as 0x88 = 136,
    // so green is 136/255. Without alpha digits alpha is 1.
    for (const Case& c : {Case{"#FF0000", {1, 0, 0, 1}}, Case{"#00ff0080", {0, 1, 0, 128 / 255.0f}},
                          Case{"#F80", {1, 136 / 255.0f, 0, 1}}, Case{"#0F08", {0, 1, 0, 136 / 255.0f}},
                          Case{"#CD49FF", {205 / 255.0f, 73 / 255.0f, 1, 1}}, Case{"#000000", {0, 0, 0, 1}}}) {
        const Color color = Color::Parse(c.text);
        EXPECT_FLOAT_EQ(color.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.expected.a) << c.text;
    }
}

TEST(ColorParse, RejectsBadTextNamingIt) {
    // Covers a missing '#', digit counts of 0, 5, 7 and 9, non-hex letters, and a space on either
    // side, which is not trimmed.
    for (const char* text : {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#12345", "#FF0000FF0", " #FFF",
                             "#FFF "}) {
        try {
            Color::Parse(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const engine::ColorError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("'") + text + "'"), std::string::npos) << error.what();
        }
        // Grey at half alpha, so that a failed TryParse writing even one channel would show.
        Color untouched(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_FALSE(Color::TryParse(text, untouched));
        EXPECT_EQ(untouched, Color(0.5f, 0.5f, 0.5f, 0.5f));
    }
}

TEST(ColorHex, WritesUpperCaseAndRoundTrips) {
    // 0.5 * 255 = 127.5, which must round up to 128 (80 in hex) rather than be cut to 7F.
    EXPECT_EQ(Color(1, 0.5f, 0).ToHex(), "#FF8000");
    EXPECT_EQ(Color(1, 0.5f, 0, 0).ToHex(true), "#FF800000");
    EXPECT_EQ(Color(2, -1, 0.5f).ToHex(), "#FF0080"); // out-of-range channels are clamped
    for (const char* text : {"#C6F3C4", "#92FF2A", "#00AAFF80"}) {
        // Nine characters are '#' plus eight digits, so alpha is written back only where the text
        // had it.
        EXPECT_EQ(Color::Parse(text).ToHex(std::string(text).size() == 9), text);
    }
}

TEST(ColorHsv, ConvertsBothWays) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Hue is a fraction of a full turn. For (0.5, 0.5, 0.8) the largest channel is 0.8 and the
    // smallest 0.8 * (1 - 0.5) = 0.4, giving (0.4, 0.8, 0.8). Grey has no hue of its own, and
    // ToHSV must report 0 for it.
    for (const Case& c : {Case{0, 1, 1, {1, 0, 0}}, Case{1 / 3.0f, 1, 1, {0, 1, 0}}, Case{2 / 3.0f, 1, 1, {0, 0, 1}},
                          Case{1 / 6.0f, 1, 1, {1, 1, 0}}, Case{0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},
                          Case{0, 0, 0.25f, {0.25f, 0.25f, 0.25f}}}) {
        const Color rgb = Color::FromHSV(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
        float h, s, v;
        c.rgb.ToHSV(h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    const Color wrapped = Color::FromHSV(1.0f, 1, 1); // hue 1 is hue 0
    EXPECT_NEAR(wrapped.r, 1.0f, 1e-5f);
    EXPECT_NEAR(wrapped.b, 0.0f, 1e-5f);
}

TEST(ColorLerp, ClampsTAndBlendsAlpha) {
    const Color a(0, 0, 0, 0), b(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Color::Lerp(a, b, -1.0f), a);
}
