/*
 * Checks the scalar, angle and vector helpers of Mathf against values worked out by hand, then
 * runs SmoothDamp over many frames. The smoothing functions keep their state in a velocity that
 * the caller owns and passes by reference, so a run must hand the same variable to each call and
 * feed each result back in as the next current value.
 */
#include "engine/core/Mathf.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using engine::Mathf;

TEST(MathfInterpolation, LerpClampsAndInverseLerpInverts) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 6, 0.25f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 6, 1.5f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 6, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 6, 1.5f), 8.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 6, 3.0f), 0.25f);
    // A falling range works too: (3 - 6) / (2 - 6) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(6, 2, 3.0f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 6, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 4, 4.0f), 0.0f); // no division by zero
}

TEST(MathfInterpolation, MoveTowardsStopsOnTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    // The target is 5 away, so a step of 2.5 ends halfway along the line. The next check starts on
    // the target, where there is no direction to normalise.
    const glm::vec3 p = Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2.5f);
    EXPECT_NEAR(glm::length(p), 2.5f, 1e-5f);
    EXPECT_EQ(Mathf::MoveTowards(glm::vec3(1), glm::vec3(1), 1.0f), glm::vec3(1));
}

TEST(MathfAngles, WrapAndShortestDifference) {
    struct Case {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180 inclusive. A half turn is reported as positive: 90
    // to -90 differs by -180 and gives 180.
    for (const Case& c : {Case{0, 90, 90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180},
                          Case{0, 540, 180}, Case{-720, 30, 30}, Case{90, -90, 180}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
    }
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0.0f);
    // Goes up to 2 and back down, so 3 lands on 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
}

TEST(MathfCompare, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Half a unit at a million is a relative difference of 5e-7, while near zero a difference of
    // 1e-5 is already too much.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-5f));
}

// A spring driven frame by frame, as a camera or a tween would.
struct SpringRun {
    float final;
    float maxStep;
    bool overshot;
};

SpringRun RunSpring(float from, float to, float smoothTime, float maxSpeed, float dt, int frames) {
    float value = from, velocity = 0.0f, maxStep = 0.0f;
    bool overshot = false;
    for (int i = 0; i < frames; ++i) {
        const float next = Mathf::SmoothDamp(value, to, velocity, smoothTime, maxSpeed, dt);
        maxStep = std::max(maxStep, std::fabs(next - value));
        // Positive when next lies beyond the target in the direction of travel. From 0 to 10, a
        // next of 10.5 gives 10 * 0.5 = 5, while 9.5 gives -5.
        overshot |= (to - from) * (next - to) > 0.0f;
        value = next;
    }
    return {value, maxStep, overshot};
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, dt;
    };
    // The third case has a frame ten times as long as the smoothing time, where a plain explicit
    // integration step would shoot past the target.
    for (const Case& c : {Case{0, 10, 0.3f, 1 / 60.0f}, Case{5, -3, 0.1f, 0.1f}, Case{0, 1, 0.05f, 0.5f},
                          Case{100, 0, 1.0f, 1 / 30.0f}}) {
        const SpringRun run = RunSpring(c.from, c.to, c.smoothTime, Mathf::INFINITY_F, c.dt, 600);
        EXPECT_FALSE(run.overshot) << c.from << " -> " << c.to << " dt " << c.dt;
        EXPECT_NEAR(run.final, c.to, 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST(MathfSmoothDamp, RespectsMaxSpeed) {
    const float dt = 1 / 60.0f, maxSpeed = 2.0f;
    const SpringRun run = RunSpring(0, 100, 0.2f, maxSpeed, dt, 600);
    EXPECT_LE(run.maxStep, maxSpeed * dt * 1.001f);
    EXPECT_FALSE(run.overshot);
    // Far target: after speeding up from rest it travels at the cap.
    EXPECT_LE(run.final, maxSpeed * 600 * dt);
    // 600 frames of 1/60 s are 10 s, so the cap allows 20 units and the run must cover at least 18
    // of them.
    EXPECT_GE(run.final, 0.9f * maxSpeed * 600 * dt);
}

TEST(MathfSmoothDamp, ZeroTimeStepLeavesEverythingUnchanged) {
    float velocity = 1.5f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, velocity, 0.3f, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 1.5f);
}

TEST(MathfSmoothDamp, AngleTakesTheShortWayAndVectorCapsSpeed) {
    float angle = 350.0f, velocity = 0.0f;
    for (int i = 0; i < 300; ++i) {
        // The short way from 350 to 20 is 30 degrees upwards, so the angle settles near 380 and is
        // wrapped only for the final comparison.
        const float next = Mathf::SmoothDampAngle(angle, 20.0f, velocity, 0.2f, Mathf::INFINITY_F, 1 / 60.0f);
        ASSERT_GE(next, angle - 1e-4f); // rising through 360, never back down through 180
        angle = next;
    }
    EXPECT_NEAR(Mathf::Repeat(angle, 360.0f), 20.0f, 1e-2f);

    glm::vec3 p(0), v(0);
    const glm::vec3 target(30, 40, 0);
    for (int i = 0; i < 60; ++i) {
        const glm::vec3 next = Mathf::SmoothDamp(p, target, v, 0.3f, 5.0f, 0.1f);
        ASSERT_LE(glm::length(next - p), 5.0f * 0.1f * 1.001f);
        p = next;
    }
    // 6 s at up to 5 units/s (less the start from rest), along the straight line.
    EXPECT_LE(glm::length(p), 30.0f);
    EXPECT_GE(glm::length(p), 0.8f * 30.0f);
    // The cap has to limit the length of the motion, not each axis. Capping x and y separately
    // would pull this ratio away from 40 / 30.
    EXPECT_NEAR(p.y / p.x, 4.0f / 3.0f, 1e-3f);
}
