/*
 * Pins the short number texts made by Extensions::ToKMB and the arithmetic of the ManagedDouble
 * and ManagedInt wrappers. ToKMB divides by powers of 1000, cuts the digits without rounding up
 * and adds a suffix, so the tables lean on values just around those cuts.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/foundation/Extensions.h"
#include "game/foundation/IntegerToString.h"
#include "game/foundation/ManagedDouble.h"
#include "game/foundation/ManagedInt.h"

namespace game {
namespace {

struct Case {
    double num;
    const char* text;
};

TEST(ToKMB, WholeNumbers) {
    // Scaled values below 10 keep two decimals, larger ones one, and trailing zeros go: 12050 is
    // 12.05K, cut to 12.0 and shown as "12K". Two-letter suffixes start at 10^39 with aa and
    // advance every 10^3: 10^306 is (306 - 39) / 3 = 89 steps on, and 89 = 3 * 26 + 11 gives dl.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {42.9, "42"},
        {999.9, "999"},
        {-42, "-42"},
        {-0.5, "-0"},
        {1000, "1K"},
        {1009, "1K"},
        {1050, "1.05K"},
        {1234, "1.23K"},
        {1500, "1.5K"},
        {1999, "1.99K"},
        {12050, "12K"},
        {12345, "12.3K"},
        {123456, "123.4K"},
        {999999, "999.9K"},
        {1e6, "1M"},
        {2.5e9, "2.5B"},
        {-2345678, "-2.34M"},
        {-1500, "-1.5K"},
        {1e36, "1U"},
        {1e39, "1aa"},
        {4.56e43, "45.6ab"},
        {1e114, "1az"},
        {1e117, "1ba"},
        {1.7e308, "170dl"},
        {std::numeric_limits<double>::max(), "179.7dl"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::ToKMB(c.num), c.text) << c.num;
}

TEST(ToKMB, WithDecimals) {
    // The flag adds ".0" to whole values below 1000, yet 12.05 still gives "12". 1.15 gives "1.14"
    // because the nearest double lies slightly below 1.15 and the digits are cut, not rounded.
    const Case cases[] = {
        {0, "0.0"},     {1, "1.0"},     {1.07, "1.07"},  {1.1, "1.1"},    {2.25, "2.25"}, {12, "12.0"},
        {12.5, "12.5"}, {12.05, "12"},  {12.34, "12.3"}, {0.05, "0.05"},  {0.5, "0.5"},   {999.99, "999.9"},
        {-3.5, "-3.5"}, {9.99, "9.99"}, {1.15, "1.14"},  {1234, "1.23K"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::ToKMB(c.num, true), c.text) << c.num;
}

// Each suffix begins exactly at its power of 1000; the double just below shows in the group below,
// never as "0.99" of the next suffix.
TEST(ToKMB, EverySuffixBoundary) {
    // Group 102 is 10^306, the last power of 1000 that a double can hold.
    for (int group = 1; group <= 102; ++group) {
        double power = std::pow(10.0, 3 * group);
        if (std::isinf(power)) break;
        std::string suffix = Extensions::Suffix(group - 1);
        EXPECT_EQ(Extensions::ToKMB(power), "1" + suffix) << "10^" << 3 * group;
        std::string below = Extensions::ToKMB(std::nextafter(power, 0.0));
        // Below 1000 no decimals are shown, hence the separate case for the first group.
        std::string expect = group == 1 ? "999" : "999.9" + Extensions::Suffix(group - 2);
        EXPECT_EQ(below, expect) << "just below 10^" << 3 * group;
    }
}

TEST(ToKMB, NotANumberAndInfinities) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Extensions::ToKMB(nan), "0");
    EXPECT_EQ(Extensions::ToKMB(-nan), "0");
    EXPECT_EQ(Extensions::ToKMB(nan, true), "0.0");
    // Negative zero loses its sign, unlike -0.5, which gives "-0" in the whole-number table.
    EXPECT_EQ(Extensions::ToKMB(-0.0), "0");
    EXPECT_EQ(Extensions::ToKMB(inf), "\xE2\x88\x9E");
    EXPECT_EQ(Extensions::ToKMB(-inf, true), "-\xE2\x88\x9E");
    EXPECT_EQ(Extensions::ToKMB(std::numeric_limits<double>::denorm_min()), "0");
}

TEST(ToKMB, ResultsAreIndependentTexts) {
    std::string first = Extensions::ToKMB(1234);
    std::string second = Extensions::ToKMB(5678);
    // Checked after the second call, so a text buffer shared between calls would show here.
    EXPECT_EQ(first, "1.23K");
    EXPECT_EQ(second, "5.67K");
    EXPECT_EQ(IntegerToString::Get(0), "0");
    EXPECT_EQ(IntegerToString::Get(999), "999");
}

TEST(ManagedValues, BehaveAsThePlainNumber) {
    // Tripling 1e308 overflows to infinity on both sides, which still compares equal.
    for (double v : {0.0, -1.5, 1e308, std::numeric_limits<double>::denorm_min()}) {
        ManagedDouble held = v;
        EXPECT_EQ(static_cast<double>(held), v);
        EXPECT_EQ(held + 2.0, v + 2.0);
        EXPECT_EQ(held * 3.0, v * 3.0);
    }
    ManagedInt count = std::numeric_limits<int>::max();
    // Overflow of a plain int is undefined in C++, so the wrapper's own operators have to provide
    // the wrapping.
    EXPECT_EQ(count + 1, std::numeric_limits<int>::min()) << "sums wrap as 32-bit arithmetic";
    ManagedInt low = std::numeric_limits<int>::min();
    EXPECT_EQ(low - 1, std::numeric_limits<int>::max());
    // A default-constructed ManagedInt must hold 0 for this sum to be 5.
    ManagedInt gems;
    gems = gems + 5;
    EXPECT_EQ(static_cast<int>(gems), 5);
}

}  // namespace
}  // namespace game
