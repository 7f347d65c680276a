/*
 * Checks how hopping coins and pickups come to rest, fly to the counter and get credited. The
 * first tests step HopMotion by hand with no scene; the others build an object in a scene and let
 * the application run fixed frames, reading back its transform, its step and the lists kept by the
 * fake host. An object is set up while switched off, since switching it on starts the motion. Hops
 * take about 1.15 s, the rest 0.5 s and the flight about 0.5 s, and the frame counts in the tests
 * are chosen around those times.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scene/Coin.h"
#include "game/scene/Coin2.h"
#include "game/scene/HopMotion.h"
#include "game/scene/Pickup.h"
#include "tests/support/FakeBlockWorldHost.h"

namespace game {
namespace {

// A power of two is exact in binary, so frame times add up without rounding and 64 frames make one
// second.
constexpr double DT = 1.0 / 64.0;

// The counter's ray: from a point above and in front of the building, looking along +z.
engine::Ray CounterRay() { return engine::Ray{glm::vec3(40, 30, -50), glm::vec3(0, 0, 1)}; }

TEST(HopMotionTest, HopsAreAQuarterAsHighEachTimeAndStartFromTheDistance) {
    struct Case {
        glm::vec3 start;
        float firstHeight;
    };
    // At the landing point itself: 4, 1, 0.25. Ten units away: 10^2 / 100 + 4 = 5 first.
    for (Case c : {Case{glm::vec3(0, 0, 0), 4.0f}, Case{glm::vec3(10, 0, 0), 5.0f}}) {
        // 1000 steps of 1/512 s give 1.95 s, ample for three hops of about 1.15 s together. Hops
        // count from 1, so entry 0 of the heights stays unused.
        HopMotion hops;
        hops.Begin(c.start, glm::vec3(0, 0, 0));
        std::vector<float> highest(4, 0.0f);
        for (int i = 0; i < 1000 && !hops.Done(); ++i) {
            // Read before the step because Advance can move the count on. The height is filed
            // under the hop in which the step began, and the index stays inside the four entries.
            int hop = hops.count;
            hops.Advance(1.0f / 512);
            highest[hop] = std::max(highest[hop], hops.h);
        }
        ASSERT_TRUE(hops.Done());
        EXPECT_NEAR(highest[1], c.firstHeight, 0.01f);
        EXPECT_NEAR(highest[2], c.firstHeight / 4, 0.01f);
        EXPECT_NEAR(highest[3], c.firstHeight / 16, 0.01f);
    }
}

TEST(HopMotionTest, HopsEndAtTheLandingPointLifted) {
    HopMotion hops;
    hops.Begin(glm::vec3(0, 5, 0), glm::vec3(3, 1, -2));
    glm::vec3 position;
    while (!hops.Done()) position = hops.Advance(1.0f / 64);
    // The motion ends 0.4 above the landing point: 1 + 0.4 = 1.4 in y, with x and z unchanged.
    EXPECT_NEAR(position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(position.z, -2.0f, 1e-5f);
    EXPECT_NEAR(position.y, 1.4f, 1e-5f);
}

TEST(HopMotionTest, LineMeetsThePlaneWhateverTheLengthOfItsVector) {
    // Starts at 9 so that the reset to zero for a line parallel to the plane can be seen.
    glm::vec3 out(9.0f);
    EXPECT_FALSE(HopMotion::LinePlaneIntersection(out, glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0),
                                                  glm::vec3(0, 5, 0)));
    EXPECT_EQ(out, glm::vec3(0));
    // The plane lies 5 up and the vector is 2 long, so the hit is 2.5 vectors away: 2.5 * 2 = 5.
    // The plane point's x of 7 has no effect on the hit.
    EXPECT_TRUE(HopMotion::LinePlaneIntersection(out, glm::vec3(0), glm::vec3(0, 2, 0), glm::vec3(0, 1, 0),
                                                 glm::vec3(7, 5, 0)));
    EXPECT_EQ(out, glm::vec3(0, 5, 0));
}

class CoinFlightTest : public ::testing::Test {
protected:
    CoinFlightTest() : app(scene) {}

    // Returns the coin still switched off, so a test can change its ray or value before the hops
    // begin. The caller switches it on.
    Coin* MakeCoin(double value) {
        engine::GameObject* object = scene.CreateObject("coin");
        object->SetActive(false);
        auto* coin = object->AddComponent<Coin>();
        coin->levels = &host;
        coin->counterRay = CounterRay;
        object->GetTransform().SetPosition(glm::vec3(10, 4, 10));
        coin->target = glm::vec3(11.5f, 0, 11.5f);
        coin->value = value;
        return coin;
    }
    // Frames until the coin's object is switched off; -1 when it never is.
    int FramesUntilInactive(const Coin& coin, int maxFrames = 600) {
        // The check comes after the frame, so the count starts at 1. The default limit of 600
        // frames is about 9.4 s, well over the 2.15 s of a whole run.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            app.RunFrame(DT);
            if (!coin.GetGameObject().ActiveSelf()) return frame;
        }
        return -1;
    }

    // Declared before the application, which is constructed from it; members are built in this
    // order and destroyed in reverse.
    engine::Scene scene;
    engine::Application app;
    FakeBlockWorldHost host;
};

TEST_F(CoinFlightTest, CoinIsCreditedOnArrivalAndOnlyThen) {
    Coin* coin = MakeCoin(30);
    coin->GetGameObject().SetActive(true);
    // Hops of pi/5, pi/10 and pi/15 s (about 1.15 s) and the 0.5 s rest: nothing is credited yet.
    int frames = 0;
    // FLEW marks the start of the flight, not its end, which is why the host's list must still be
    // empty after this loop.
    while (coin->Step() != Coin2AnimationStep::FLEW && frames < 200) {
        app.RunFrame(DT);
        ++frames;
    }
    EXPECT_NEAR(frames * DT, 1.15 + 0.5, 0.1);
    EXPECT_TRUE(host.coinsFlew.empty());
    int flight = FramesUntilInactive(*coin);
    // Rules out the -1 of a coin that never went off, which would pass the upper bound below.
    ASSERT_GT(flight, 0);
    // The flight takes about 0.5 s (its clock runs at twice the game time up to 1), plus a frame.
    EXPECT_LE(flight, 33);
    EXPECT_EQ(host.coinsFlew, (std::vector<double>{30}));
    app.RunFrames(200, DT);
    EXPECT_EQ(host.coinsFlew, (std::vector<double>{30}));
}

TEST_F(CoinFlightTest, CoinEndsOverTheCounterWhereverTheCameraMoved) {
    Coin* coin = MakeCoin(5);
    glm::vec3 origin(40, 30, -50);
    // Captures the origin by reference, so the assignment further down moves the ray for a coin
    // already on its way.
    coin->counterRay = [&origin] { return engine::Ray{origin, glm::vec3(0, 0, 1)}; };
    coin->GetGameObject().SetActive(true);
    app.RunFrames(110, DT);  // in flight
    origin = glm::vec3(-20, 60, -50);
    ASSERT_GT(FramesUntilInactive(*coin, 100), 0);
    // It arrives within sqrt(5) of the moved ray at its own depth.
    glm::vec3 last = coin->GetTransform().Position();
    // The ray runs along z, so the distance to it is measured in x and y alone; sqrt(5) is about
    // 2.236.
    EXPECT_LT(glm::length(glm::vec2(last.x - origin.x, last.y - origin.y)), 2.24f);
}

TEST_F(CoinFlightTest, SwitchedOffCoinIsNeverCreditedAndStartsOverWhenReused) {
    Coin* coin = MakeCoin(30);
    coin->GetGameObject().SetActive(true);
    app.RunFrames(60, DT);  // in its hops
    coin->GetGameObject().SetActive(false);  // taken by a collector
    // About 4.7 s, longer than a complete run, so a coin that went on while switched off would
    // have been credited by now.
    app.RunFrames(300, DT);
    EXPECT_TRUE(host.coinsFlew.empty());
    coin->value = 12;
    coin->GetTransform().SetPosition(glm::vec3(3, 2, 3));
    coin->GetGameObject().SetActive(true);
    // No frame has run since the switch-on, so the switch-on itself must reset both the step and
    // the hop count.
    EXPECT_EQ(coin->Step(), Coin2AnimationStep::BOUNCE);
    EXPECT_EQ(coin->Hops().count, 1);
    ASSERT_GT(FramesUntilInactive(*coin), 0);
    EXPECT_EQ(host.coinsFlew, (std::vector<double>{12}));
}

TEST_F(CoinFlightTest, PickupCreditsItsResourceOnceOnArrival) {
    engine::GameObject* object = scene.CreateObject("pickup");
    object->SetActive(false);
    auto* pickup = object->AddComponent<Pickup>();
    pickup->levels = &host;
    pickup->value = 7.5;
    object->GetTransform().SetPosition(glm::vec3(10, 4, 10));
    std::vector<int> asked;
    // Pull switches the object on by itself, unlike the coins above. The callback notes each index
    // it is asked for, to show that the ray requested is that of resource 3.
    pickup->Pull(3, glm::vec3(12, 0, 12), [&asked](int index) {
        asked.push_back(index);
        return CounterRay();
    });
    EXPECT_TRUE(object->ActiveSelf());
    // 105 frames are 1.64 s, just short of the end of hops and rest.
    app.RunFrames(105, DT);
    EXPECT_TRUE(host.resourcesFlew.empty());
    for (int i = 0; i < 100 && object->ActiveSelf(); ++i) app.RunFrame(DT);
    EXPECT_FALSE(object->ActiveSelf());
    ASSERT_EQ(host.resourcesFlew.size(), 1u);
    EXPECT_EQ(host.resourcesFlew[0], std::make_pair(3, 7.5));
    // Needed because all_of is true for an empty list.
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(std::all_of(asked.begin(), asked.end(), [](int i) { return i == 3; }));
    app.RunFrames(100, DT);
    EXPECT_EQ(host.resourcesFlew.size(), 1u);
}

TEST_F(CoinFlightTest, ChestSceneCoinHopsInItsParentsSpaceAndRestsExactlyOnItsTarget) {
    engine::GameObject* container = scene.CreateObject("container");
    // The large offset makes any mix-up of local and world coordinates show in the positions
    // checked below.
    container->GetTransform().SetPosition(glm::vec3(100, 50, 100));
    engine::GameObject* object = scene.CreateObject("coin2", container);
    object->SetActive(false);
    object->GetTransform().SetLocalPosition(glm::vec3(0, 3, 0));
    auto* coin = object->AddComponent<Coin2>();
    coin->target = glm::vec3(2, 0, 1);
    object->SetActive(true);
    float highest = 0;
    int frames = 0;
    while (!coin->IsDone() && frames < 400) {
        app.RunFrame(DT);
        ++frames;
        if (coin->IsHopping()) {
            // Over the base line that runs from its start height down to the target's.
            glm::vec3 p = object->GetTransform().LocalPosition();
            // Local x runs from 0 to 2, so half of it is the share of the way covered. At x = 1
            // the base line is at 3 * (1 - 0.5) = 1.5, and only the height above that counts as
            // hop.
            float progress = p.x / 2.0f;
            highest = std::max(highest, p.y - 3.0f * (1.0f - progress));
        }
    }
    ASSERT_TRUE(coin->IsDone());
    // Compared without tolerance: the coin must end on the target itself, not merely close to it.
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(2, 0, 1));
    // First hop: (3^2 + 2^2 + 1^2) / 100 + 0.5 high; hops and rest take about 1.65 s.
    EXPECT_NEAR(highest, 0.14f + 0.5f, 0.15f);
    EXPECT_NEAR(frames * DT, 1.15 + 0.5, 0.1);
    EXPECT_TRUE(host.coinsFlew.empty());
}

}  // namespace
}  // namespace game
