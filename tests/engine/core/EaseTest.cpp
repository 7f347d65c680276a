/*
 * Checks the easing curves in two ways: chosen points against values worked out by hand, and the
 * properties shared by the whole enum, namely start, end and a name that parses back. The
 * parameterized suite reports each point as a test of its own, labelled with curve and time on
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Ease.h"

namespace enginetest {
namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

// Known points of the curves, worked out from their formulas.
TEST_P(EaseValueTest, MatchesTheCurveAtKnownPoints) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f) << engine::EaseName(c.ease) << " at " << c.t;
}

// Worked examples: OUT_BOUNCE at 0.2 is 7.5625 * 0.04 = 0.3025. OUT_ELASTIC at 0.5 is 2^-5 *
// sin(4.25 * 120 degrees) + 1 = 0.03125 * 0.5 + 1 = 1.015625. IN_BACK dips below 0 and OUT_BACK
// passes 1, so results must not be clamped; the last two cases show that t is, with -1 giving 0
// and 2 giving 1.
INSTANTIATE_TEST_SUITE_P(
    Points, EaseValueTest,
    ::testing::Values(EaseCase{Ease::LINEAR, 0.3f, 0.3f}, EaseCase{Ease::IN_QUAD, 0.5f, 0.25f},
                      EaseCase{Ease::OUT_QUAD, 0.5f, 0.75f}, EaseCase{Ease::IN_OUT_QUAD, 0.25f, 0.125f},
                      EaseCase{Ease::IN_OUT_QUAD, 0.75f, 0.875f}, EaseCase{Ease::IN_CUBIC, 0.5f, 0.125f},
                      EaseCase{Ease::OUT_CUBIC, 0.5f, 0.875f}, EaseCase{Ease::IN_OUT_CUBIC, 0.25f, 0.0625f},
                      EaseCase{Ease::IN_SINE, 0.5f, 1.0f - std::sqrt(0.5f)},
                      EaseCase{Ease::OUT_SINE, 0.5f, std::sqrt(0.5f)}, EaseCase{Ease::IN_OUT_SINE, 0.25f,
                                                                               (1.0f - std::sqrt(0.5f)) / 2.0f},
                      // s = 1.70158: t^2 ((s + 1) t - s)
                      EaseCase{Ease::IN_BACK, 0.5f, -0.0876975f}, EaseCase{Ease::OUT_BACK, 0.5f, 1.0876975f},
                      EaseCase{Ease::IN_BACK, 0.2f, -0.0464506f},
                      // 7.5625 t^2 until 1/2.75, then the three smaller hops
                      EaseCase{Ease::OUT_BOUNCE, 0.2f, 0.3025f}, EaseCase{Ease::OUT_BOUNCE, 1.0f / 2.75f, 1.0f},
                      EaseCase{Ease::OUT_BOUNCE, 0.5f, 0.765625f}, EaseCase{Ease::OUT_BOUNCE, 0.8f, 0.94f},
                      // 2^(-10t) sin((10t - 0.75) 2pi/3) + 1
                      EaseCase{Ease::OUT_ELASTIC, 0.5f, 1.015625f}, EaseCase{Ease::OUT_ELASTIC, 0.1f, 1.25f},
                      EaseCase{Ease::OUT_QUAD, -1.0f, 0.0f}, EaseCase{Ease::OUT_QUAD, 2.0f, 1.0f}));

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  // Relies on the enum counting up from 0 without gaps and ending at IN_OUT_BOUNCE; a curve added
  // after that is not covered until this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::IN_OUT_BOUNCE); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(engine::EaseValue(ease, 0.0f), 0.0f, 1e-6f) << engine::EaseName(ease);
    EXPECT_NEAR(engine::EaseValue(ease, 1.0f), 1.0f, 1e-6f) << engine::EaseName(ease);
    EXPECT_EQ(engine::ParseEase(engine::EaseName(ease)), ease);
  }
}

TEST(EaseTest, TheDefaultIsOutQuadAndUnknownNamesThrow) {
  EXPECT_EQ(engine::DEFAULT_EASE, Ease::OUT_QUAD);
  EXPECT_EQ(engine::ParseEase("OutBack"), Ease::OUT_BACK);
  // Names are case-sensitive.
  EXPECT_THROW(engine::ParseEase("outback"), std::invalid_argument);
}

}  // namespace
}  // namespace enginetest
