/*
 * Pins down the conventions of the Rotation helpers: axis directions, Euler order, angle ranges
 * and behaviour at degenerate input. Results are compared either as vectors, by turning a known
 * axis and looking where it lands, or as rotations, by the angle left between two quaternions.
 * Comparing quaternion components would be wrong, since one turn has two quaternions of opposite
 * sign. Angles passed in are degrees.
 */
#include "engine/core/Rotation.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Rotation;

namespace {

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Same rotation (q and -q are the same turn).
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, const std::string& what) {
    EXPECT_LT(Rotation::Angle(a, b), 0.05f) << what;
}

// In this frame cross(UP, FORWARD) equals RIGHT, which the look test relies on when it works out
// the level right vector.
const glm::vec3 RIGHT(1, 0, 0), UP(0, 1, 0), FORWARD(0, 0, 1);

} // namespace

TEST(RotationFrame, PositiveAnglesFollowTheLeftHandedRule) {
    ExpectVec(Rotation::FromEuler(0, 90, 0) * FORWARD, RIGHT, "yaw turns forward to right");
    ExpectVec(Rotation::FromEuler(90, 0, 0) * FORWARD, -UP, "pitch looks down");
    ExpectVec(Rotation::FromEuler(0, 0, 90) * RIGHT, UP, "roll turns right to up");
    ExpectVec(Rotation::AngleAxis(90, UP) * FORWARD, RIGHT, "angle-axis agrees with Euler");
}

TEST(RotationFrame, EulerAnglesApplyZThenXThenY) {
    // X before Y: right stays right under X, then Y turns it backwards.
    ExpectVec(Rotation::FromEuler(90, 90, 0) * RIGHT, -FORWARD, "x then y");
    // Z before X: right becomes up under Z, then X tips up to forward.
    ExpectVec(Rotation::FromEuler(90, 0, 90) * RIGHT, FORWARD, "z then x");
    // Z before Y: forward is untouched by Z, then Y turns it right.
    ExpectVec(Rotation::FromEuler(0, 90, 45) * FORWARD, RIGHT, "z then y");
}

TEST(RotationEuler, RoundTripGivesTheSameAnglesInRange) {
    struct Case {
        glm::vec3 in, out;
    };
    // Pitch stays within 90 degrees of level in these cases (275 is -85), because a steeper pitch
    // has a second, equal set of angles: 100, 0, 0 is the same turn as 80, 180, 180. Negative and
    // large inputs wrap, so -30 becomes 330 and 370 becomes 10.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{30, 45, 60}, {30, 45, 60}},
                          Case{{-30, -45, -60}, {330, 315, 300}}, Case{{10, 370, 720}, {10, 10, 0}},
                          Case{{80, 200, 300}, {80, 200, 300}}, Case{{275, 10, 20}, {275, 10, 20}}}) {
        const glm::vec3 euler = Rotation::ToEuler(Rotation::FromEuler(c.in));
        for (int i = 0; i < 3; ++i) {
            // 360 and 0 are the same angle; the result must be the one in [0, 360).
            ASSERT_GE(euler[i], 0.0f);
            ASSERT_LT(euler[i], 360.0f);
            // The comparison does not wrap, so 359.999 would fail against an expected 0 although
            // the turn is nearly the same.
            EXPECT_NEAR(euler[i], c.out[i], 0.01f) << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
        }
    }
}

TEST(RotationEuler, AnyRotationSurvivesTheRoundTrip) {
    engine::Random random(21);
    for (int i = 0; i < 500; ++i) {
        const glm::vec3 angles(random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f),
                               random.Range(-400.0f, 400.0f));
        const glm::quat q = Rotation::FromEuler(angles);
        // Compares the turns and not the angles: inputs reach from -400 to 400, while ToEuler may
        // answer with a different triple for the same turn.
        ExpectSameRotation(Rotation::FromEuler(Rotation::ToEuler(q)), q, "random rotation " + std::to_string(i));
    }
    // Straight up and down, where yaw and roll share an axis.
    for (const glm::vec3 angles : {glm::vec3(90, 30, 40), glm::vec3(-90, 10, 70), glm::vec3(270, 0, 15)}) {
        // At pitch 90 only yaw minus roll matters, so 90, 30, 40 is the same turn as 90, -10, 0;
        // at -90 it is their sum. The original angles cannot be recovered, but the turn must be.
        const glm::quat q = Rotation::FromEuler(angles);
        ExpectSameRotation(Rotation::FromEuler(Rotation::ToEuler(q)), q, "gimbal case");
    }
}

TEST(RotationLook, ForwardAndUpAreHonoured) {
    ExpectSameRotation(Rotation::LookRotation(RIGHT), Rotation::FromEuler(0, 90, 0), "look right");
    const glm::vec3 dir = glm::normalize(glm::vec3(1, -2, 3));
    const glm::quat look = Rotation::LookRotation(dir, UP);
    ExpectVec(look * FORWARD, dir, "forward");
    EXPECT_NEAR(glm::dot(look * UP, dir), 0.0f, 1e-5f);
    EXPECT_GT(glm::dot(look * UP, UP), 0.0f);
    // For dir along (1, -2, 3) the cross product is (3, 0, -1) before scaling; its zero y is what
    // keeps the right vector level.
    ExpectVec(look * RIGHT, glm::normalize(glm::cross(UP, dir)), "right stays level");
    // Degenerate input still gives a valid rotation.
    ExpectVec(Rotation::LookRotation(UP, UP) * FORWARD, UP, "looking along up");
    ExpectSameRotation(Rotation::LookRotation(glm::vec3(0)), Rotation::Identity(), "zero forward");
}

TEST(RotationInterpolation, SlerpAndNlerpTakeTheShorterArc) {
    const glm::quat a = Rotation::Identity();
    ExpectSameRotation(Rotation::Slerp(a, Rotation::AngleAxis(90, UP), 0.5f), Rotation::AngleAxis(45, UP), "half");
    // 270 degrees is also -90, so half of the shorter arc is -45; the long way round would give
    // 135.
    ExpectSameRotation(Rotation::Slerp(a, Rotation::AngleAxis(270, UP), 0.5f), Rotation::AngleAxis(-45, UP), "short way");
    ExpectSameRotation(Rotation::Slerp(a, Rotation::AngleAxis(90, UP), 3.0f), Rotation::AngleAxis(90, UP), "clamped");
    ExpectSameRotation(Rotation::SlerpUnclamped(a, Rotation::AngleAxis(40, UP), 2.0f), Rotation::AngleAxis(80, UP),
                       "unclamped");
    // Nlerp can be held to the Slerp answer here because both meet at the midpoint by symmetry; at
    // other fractions they differ slightly.
    ExpectSameRotation(Rotation::Nlerp(a, Rotation::AngleAxis(270, UP), 0.5f), Rotation::AngleAxis(-45, UP), "nlerp");
    ExpectSameRotation(Rotation::RotateTowards(a, Rotation::AngleAxis(90, UP), 30), Rotation::AngleAxis(30, UP), "step");
    ExpectSameRotation(Rotation::RotateTowards(a, Rotation::AngleAxis(20, UP), 30), Rotation::AngleAxis(20, UP), "arrive");
}

TEST(RotationAround, PointsTurnAboutALine) {
    ExpectVec(Rotation::RotateAround({1, 0, 0}, {0, 0, 0}, UP, 90), {0, 0, -1}, "about origin");
    // Relative to the line the point is (1, 5, 0); half a turn makes it (-1, 5, 0), and adding the
    // line's point back gives (0, 5, 1).
    ExpectVec(Rotation::RotateAround({2, 5, 1}, {1, 0, 1}, UP, 180), {0, 5, 1}, "about an offset vertical line");
    ExpectVec(Rotation::RotateAround({1, 0, 0}, {0, 0, 0}, {0, 2, 0}, 90), {0, 0, -1}, "axis length ignored");
}

TEST(RotationFromTo, TurnsOneDirectionOntoAnother) {
    struct Case {
        glm::vec3 from, to;
    };
    // Opposite directions have a zero cross product and so fix no turning axis. Many answers are
    // right, which is why the check looks at where the direction lands and not at the quaternion.
    for (const Case& c : {Case{FORWARD, RIGHT}, Case{{1, 1, 0}, {0, 0, -3}}, Case{FORWARD, -FORWARD}, Case{UP, -UP},
                          Case{RIGHT, RIGHT}}) {
        ExpectVec(Rotation::FromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to), "from-to");
    }
}
