/*
 * Checks the random generator in two ways. Fixed seeds must give exact sequences, which pins down
 * the raw generator and how its output is reduced to ranges and floats; after that, many draws are
 * tested for their limits and spread. Those tests use fixed seeds too, so their outcome does not
 * change from run to run. An instance carries its own state, and each draw advances it, so the
 * order of calls matters.
 */
#include "engine/core/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using engine::Random;

// The first outputs of fixed seeds, computed with an independent implementation of the same
// generator; any change to the generator, its seeding or the range reduction shows up here.
TEST(RandomSequence, SeedGivesFixedRawValues) {
    Random random(12345);
    const std::vector<uint32_t> expected = {0x1eea3cc1, 0x1a40a62e, 0xfc4cd240, 0xdffc5b56,
                                            0xeac8a83d, 0x4f8da78f, 0xe234001b, 0x7cbb1e72};
    for (uint32_t value : expected) EXPECT_EQ(random.NextUInt(), value);

    Random zero(0);
    for (uint32_t value : {0xe308dc58u, 0x4392d0e4u, 0x03318f97u, 0xac593a63u}) EXPECT_EQ(zero.NextUInt(), value);
}

TEST(RandomSequence, SeedGivesFixedRanges) {
    struct Case {
        uint32_t seed;
        int min, max;
        std::vector<int> expected;
    };
    // A range takes a proportional share of the raw value, not a remainder. The first output for
    // seed 12345 is 0x1eea3cc1, about 0.1208 of 2^32, and 0.1208 * 100 gives 12; a remainder by
    // 100 would give 57.
    const std::vector<Case> cases = {
        {12345, 0, 100, {12, 10, 98, 87, 91, 31, 88, 48, 65, 18}},
        {7, -50, 50, {-27, 1, -6, -33, 6, -3, 1, -15, 34, -28}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        for (int value : c.expected) EXPECT_EQ(random.Range(c.min, c.max), value) << "seed " << c.seed;
    }
    Random floats(12345);
    for (float value : {0.1207616f, 0.1025490f, 0.9855472f, 0.8749444f}) EXPECT_NEAR(floats.Value(), value, 1e-6f);
}

TEST(RandomSequence, ReseedRestartsAndInstancesAreIndependent) {
    Random a(99), b(99);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(a.NextUInt());
    a.Seed(99);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.NextUInt(), first[i]);
        // Reseeding a in between must not disturb b, which is still at the start of its own
        // sequence.
        EXPECT_EQ(b.NextUInt(), first[i]);
    }
    Random other(100);
    EXPECT_NE(other.NextUInt(), first[0]);

    Random::Shared().Seed(99);
    EXPECT_EQ(Random::Shared().NextUInt(), first[0]);
}

TEST(RandomRange, IntegerRangeExcludesMaxAndCoversTheRest) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The set proves that both -2 and 2 occur, while 3 is shut out by the assertion in the loop.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomRange, EmptyOrReversedIntegerRangeGivesMin) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range is treated like an empty one: the ends are not swapped, and min comes back.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-3, -4), -3);
}

TEST(RandomRange, FullIntegerSpanDoesNotOverflow) {
    Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 2^32 - 1, which does not fit in an int, so max - min has to be worked out in
        // unsigned or wider arithmetic.
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomRange, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(Random::ToUnitFloat(0u), 0.0f);
    // The largest raw value gives exactly 1, so the upper end of a float range can be reached,
    // unlike that of an integer range.
    EXPECT_EQ(Random::ToUnitFloat(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::ToUnitFloat(0x000000FFu), 0.0f); // the low bits are dropped
    Random random(5);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
    }
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomShapes, PointsFillTheUnitDiscAndBall) {
    Random random(11);
    glm::vec3 sum(0.0f);
    float farthest = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const glm::vec2 p = random.InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        const glm::vec3 q = random.InsideUnitSphere();
        ASSERT_LE(glm::length(q), 1.0f + 1e-6f);
        sum += q;
        // Tracks the disc alone. About 2 percent of evenly spread points lie beyond a radius of
        // 0.99 (1 - 0.99^2), some 80 of the 4000, so the last check has ample room.
        farthest = std::max(farthest, glm::length(p));
        EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
    }
    // Centred and not squeezed towards the middle.
    EXPECT_LT(glm::length(sum / 4000.0f), 0.05f);
    EXPECT_GT(farthest, 0.99f);
}
