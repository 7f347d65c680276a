/*
 * Checks the Extensions helpers that need no scene: array picks, text and link building, curves,
 * shuffling and the length-prefixed string format, together with the TextCase tables. Most tests
 * compare plain results; the frame-time Lerp also needs the shared clock set first and reset
 * afterwards.
 */
#include "game/foundation/Extensions.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/foundation/TextCase.h"

namespace game {
namespace {

TEST(Extensions, ArrayPicks) {
    // The results are those of a mask test that wants every bit of the second value: 6 & 2 is 2,
    // but 6 & 3 is 2 and not 3. An empty mask is contained in anything, even 0.
    EXPECT_TRUE(Extensions::Has(6, 2));
    EXPECT_FALSE(Extensions::Has(6, 3));
    EXPECT_TRUE(Extensions::Has(0, 0));
    std::vector<int> three{10, 20, 30};
    EXPECT_EQ(Extensions::GetInBoundaries(three, 7), 30);
    EXPECT_EQ(Extensions::GetInBoundaries(three, -1), 10);
    std::vector<std::string> two{"a", "b"};
    EXPECT_EQ(Extensions::GetSafeFromArray(two, 1), "b");
    // Past the end the last text is reused with the requested index added, so the results for
    // different indexes stay distinct.
    EXPECT_EQ(Extensions::GetSafeFromArray(two, 2), "b 2");
    EXPECT_EQ(Extensions::GetSafeFromArray(two, 3), "b 3");
}

TEST(Extensions, EmptyArraysAreErrorsNotReads) {
    EXPECT_THROW(Extensions::GetInBoundaries(std::vector<int>{}, 0), std::out_of_range);
    EXPECT_THROW(Extensions::GetSafeFromArray({}, 0), std::out_of_range);
    // A negative index throws here, whereas GetInBoundaries clamps it to the first element.
    EXPECT_THROW(Extensions::GetSafeFromArray({"a"}, -1), std::out_of_range);
}

TEST(Extensions, TextHelpers) {
    // Just the first character changes; the rest keeps its case.
    EXPECT_EQ(Extensions::ToFirstUpperThenLower("hELLO"), "HELLO");
    EXPECT_EQ(Extensions::ToFirstUpperThenLower(""), "");
    EXPECT_EQ(Extensions::ToFirstUpperThenLower("\xD0\xB0\xD0\xB1"), "\xD0\x90\xD0\xB1");  // "аб" -> "Аб"
    // The dash goes together with the digit.
    EXPECT_EQ(Extensions::RemoveIntegers("music-2"), "music");
    // A space becomes %20 and not a plus sign, and a character outside ASCII is escaped byte by
    // byte.
    EXPECT_EQ(Extensions::MyEscapeURL("a b+c/\xC3\xA9"), "a%20b%2Bc%2F%C3%A9");
    EXPECT_EQ(Extensions::EmailLink("me@x.org", "Hi there", "ok"),
              "mailto:me@x.org?subject=Hi%20there&body=ok");
}

TEST(TextCase, MapsTheScriptsOfTheTables) {
    struct Case {
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"PI\xC3\x84TRO", "pi\xC3\xA4tro"},                                                        // Latin-1
        {"\xC5\x81\xC3\x93\xC5\xBB\xC4\x98\xC5\x83", "\xC5\x82\xC3\xB3\xC5\xBC\xC4\x99\xC5\x84"},  // ŁÓŻĘŃ
        {"\xD0\x81\xD0\x96\xD0\xAF\xD0\x86\xD0\x84", "\xD1\x91\xD0\xB6\xD1\x8F\xD1\x96\xD1\x94"},  // ЁЖЯІЄ
        {"\xD2\x90", "\xD2\x91"},                                                                  // Ґ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCase::ToLower(c.upper), c.lower) << c.upper;
        EXPECT_EQ(TextCase::ToUpper(c.lower), c.upper) << c.lower;
    }
    // The literal is split after the escape because B is a hex digit and would otherwise be read
    // as part of it.
    EXPECT_EQ(TextCase::ToLower("A\xFF"
                                "B"),
              "a\xFF"
              "b")
        << "a stray byte is kept";
}

TEST(Extensions, Curves) {
    EXPECT_FLOAT_EQ(Extensions::Exp(0, 10, 0), 0);
    EXPECT_FLOAT_EQ(Extensions::Exp(0, 10, 1), 10);
    // Exp rises fast and then flattens, while Exp2 starts slowly. At the midpoint they mirror each
    // other: 8.8 and 10 - 8.8 = 1.2.
    EXPECT_NEAR(Extensions::Exp(0, 10, 0.5f), 8.8f, 0.05f);
    EXPECT_FLOAT_EQ(Extensions::Exp2(0, 10, 0), 0);
    EXPECT_NEAR(Extensions::Exp2(0, 10, 1), 10, 1e-5);
    EXPECT_NEAR(Extensions::Exp2(0, 10, 0.5f), 1.2f, 0.05f);
    EXPECT_FLOAT_EQ(Extensions::StepToward(0.3f, 1, 0.5f), 0.8f);
    // A step larger than the distance left stops at the target.
    EXPECT_FLOAT_EQ(Extensions::StepToward(0.3f, 1, 2), 1);
    EXPECT_FLOAT_EQ(Extensions::StepToward(1, -1, 0.5f), 0.5f);
    EXPECT_DOUBLE_EQ(Extensions::Lerp(2.0, 4.0, 1.5f), 4.0);
    EXPECT_DOUBLE_EQ(Extensions::Lerp(2.0, 4.0, -1.f), 2.0);
}

TEST(Extensions, FrameTimeLerpUsesTheGameClock) {
    engine::Time::Reset();
    engine::Time::BeginFrame(0.05);
    // The value moves by the frame time itself, 0.3 + 0.05, and not by that fraction of the
    // distance, which would give 0.335.
    EXPECT_FLOAT_EQ(Extensions::Lerp(0.3f, 1), 0.35f);
    engine::Time::Reset();
}

TEST(Extensions, ShuffleIsFisherYatesOverTheGenerator) {
    // Equal seeds make both generators give the same draws, so the loop below can repeat the
    // shuffle. It draws for k from 8 down to 2 and needs an index below k each time, so changing
    // the order or number of draws breaks this test.
    engine::Random a(42), b(42);
    std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7};
    Extensions::Shuffle(a, values);
    std::vector<int> expect{0, 1, 2, 3, 4, 5, 6, 7};
    for (int k = 8; k > 1; --k) std::swap(expect[k - 1], expect[b.Range(0, k)]);
    EXPECT_EQ(values, expect);
    std::vector<int> one{9};
    Extensions::Shuffle(a, one);
    EXPECT_EQ(one, std::vector<int>{9});
}

std::vector<uint8_t> Written(std::string_view text, int* count = nullptr) {
    std::vector<uint8_t> out;
    int n = Extensions::WriteString(out, text);
    if (count) *count = n;
    return out;
}

TEST(Extensions, WriteStringPrefixesTheByteLength) {
    int count = 0;
    EXPECT_EQ(Written("abc", &count), std::vector<uint8_t>({3, 'a', 'b', 'c'}));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Written("", &count), std::vector<uint8_t>({0}));
    EXPECT_EQ(count, 1);
    std::vector<uint8_t> long200 = Written(std::string(200, 'x'), &count);
    EXPECT_EQ(count, 202);
    // 200 needs two groups of seven bits: the low group 0x48 with the continuation bit 0x80 gives
    // 0xC8, and the remaining 1 follows. The count includes these two prefix bytes.
    EXPECT_EQ(long200[0], 0xC8);
    EXPECT_EQ(long200[1], 0x01);
    std::string wide(255, 'y');
    wide += "\xC3\xA9";  // a two-byte character across the 256-byte mark
    std::vector<uint8_t> bytes = Written(wide, &count);
    EXPECT_EQ(count, 2 + 257);
    EXPECT_EQ(std::string(bytes.begin() + 2, bytes.end()), wide);
}

TEST(Extensions, WriteStringRefusesBrokenText) {
    std::vector<uint8_t> out;
    // In order: an encoded surrogate, a lead byte with no continuation, a continuation byte alone,
    // and an overlong form. UTF-8 forbids each of them.
    for (const char* bad : {"\xED\xA0\x80", "\xC3", "\x80", "\xC0\xAF"}) {
        EXPECT_THROW(Extensions::WriteString(out, bad), std::invalid_argument) << bad;
    }
    EXPECT_TRUE(out.empty()) << "nothing is written for refused text";
}

TEST(Extensions, SevenBitIntegers) {
    struct Case {
        int value;
        std::vector<uint8_t> bytes;
    };
    // Seven bits go out per byte, lowest group first. -1 is written as its 32-bit pattern: four
    // full groups cover 28 bits and the last byte holds the other four, 0x0F.
    const Case cases[] = {{0, {0}},
                          {127, {0x7F}},
                          {128, {0x80, 0x01}},
                          {16384, {0x80, 0x80, 0x01}},
                          {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}};
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        EXPECT_EQ(Extensions::Write7BitEncodedInt(out, c.value), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(out, c.bytes) << c.value;
    }
}

}  // namespace
}  // namespace game
