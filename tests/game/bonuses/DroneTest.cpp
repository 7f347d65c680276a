#include <cmath>

#include "game/bonuses/Drone.h"
#include "tests/game/bonuses/BonusFixture.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/support/RecordingUi.h"

namespace game {
namespace {

// The scene's drone over the fixture's building, sent by the level controller's drone timer.
class DroneTest : public BonusFixture {
protected:
    DroneTest() {
        engine::GameObject* object = scene.CreateObject("Drone");
        object->SetLayer(MeshController::DroneLayer);
        object->SetActive(false);
        drone = object->AddComponent<Drone>();
        lights = scene.CreateObject("DroneLights");
        drone->droneLights = lights;
        levels->drone = drone;
    }
    bool Out() const { return drone->GetGameObject().ActiveSelf(); }
    int Registered() const {
        return static_cast<int>(
            std::count(mesh->clickable.begin(), mesh->clickable.end(), &drone->GetGameObject()));
    }
    // Flies until the drone starts to leave, for at most a minute.
    void UntilLeaving() {
        for (int i = 0; i < 64 * 60 && !drone->isFlyAway; ++i) Frames(1);
        ASSERT_TRUE(drone->isFlyAway);
    }

    Drone* drone = nullptr;
    engine::GameObject* lights = nullptr;
};

TEST_F(DroneTest, TheFirstDroneComesFortySecondsAfterTheBoostsStart) {
    levels->StartSpeedButtonAndDrone();
    Seconds(39.9);
    EXPECT_FALSE(Out());
    Seconds(0.2);
    ASSERT_TRUE(Out());
    EXPECT_EQ(Registered(), 1);
    EXPECT_TRUE(lights->ActiveSelf());
    EXPECT_TRUE(drone->IsReady);
    glm::vec3 eye = mainCamera->GetTransform().Position();
    EXPECT_NEAR(drone->GetTransform().Position().y, mesh->droneY, 1.0f);
    EXPECT_NEAR(
        glm::distance(glm::vec2(drone->GetTransform().Position().x, drone->GetTransform().Position().z),
                      glm::vec2(eye.x, eye.z)),
        0.0f, 2.0f);
}

TEST_F(DroneTest, NoDroneComesDuringATapChallengeButTheNextIsArmed) {
    levels->mode = GameMode::TAP;
    levels->droneFeature.StartFirstTime(drone);
    Seconds(40.1);
    EXPECT_FALSE(Out());
    EXPECT_NEAR(levels->droneFeature.time, 60.0f, 0.2f);
}

TEST_F(DroneTest, ShowingADroneThatIsOutChangesNothing) {
    drone->Show();
    Seconds(1);
    glm::vec3 at = drone->GetTransform().Position();
    glm::vec3 target = drone->target;
    drone->Show();
    EXPECT_EQ(drone->GetTransform().Position(), at);
    EXPECT_EQ(drone->target, target);
    EXPECT_EQ(Registered(), 1);
}

// A drone that leaves by itself after its hover can still be tapped; one sent away cannot. Every
// departure arms the next drone once, and the drone vanishes five seconds after it set off.
TEST_F(DroneTest, DeparturesArmTheNextDroneOnceAndOnlyTheHoverEndLeavesItTappable) {
    drone->Show();
    UntilLeaving();
    EXPECT_TRUE(drone->IsReady);
    EXPECT_NEAR(levels->droneFeature.time, 60.0f, 0.1f);
    Seconds(1);
    float leaving = drone->timeToNewPoint;
    float next = levels->droneFeature.time;
    drone->FlyAway(false);  // tapped while leaving
    EXPECT_FALSE(drone->IsReady);
    EXPECT_FLOAT_EQ(drone->timeToNewPoint, leaving);
    EXPECT_FLOAT_EQ(levels->droneFeature.time, next);
    Seconds(4.2);
    EXPECT_FALSE(Out());
    EXPECT_EQ(Registered(), 0);
    EXPECT_FALSE(lights->ActiveSelf());

    drone->Show();
    EXPECT_TRUE(drone->IsReady);
    drone->Evacuate();
    EXPECT_FALSE(drone->IsReady);
}

// Without the offer scene on the overlay a tap always pays the free half of the bonus reward: its
// text at the drone, coins that credit it when they arrive, and the drone off, no longer tappable.
TEST_F(DroneTest, ATappedDronePaysItsFreeRewardOnArrivalAndLeavesUntappable) {
    RecordingUi ui;
    overlay->droneBonus = nullptr;
    levels->ReadArrays(game::testing::TestCostTable());
    levels->FillTypeFloors();
    drone->Show();
    Frames(1);
    double reward = levels->GetBonusReward() * 0.5;
    ASSERT_GT(reward, 0);
    double before = levels->points;
    levels->ShowDrone(drone->GetGameObject(), "drone");
    EXPECT_EQ(ui.Count("ShowFreeDroneCoins"), 1);
    EXPECT_EQ(ui.Count("PullCoins(COIN)"), 1);
    EXPECT_FALSE(drone->IsReady);
    EXPECT_TRUE(drone->isFlyAway);
    EXPECT_EQ(Events("free_drone").size(), 1u);
    EXPECT_DOUBLE_EQ(levels->points, before) << "paid only when the coins arrive";
    ui.LandFlights();
    Seconds(1);
    EXPECT_DOUBLE_EQ(levels->points, before + reward);
}

TEST_F(DroneTest, ATapChallengeSendsAnActiveDroneAwayUntappable) {
    drone->Show();
    Frames(1);
    levels->StartTapChallenge();
    EXPECT_TRUE(drone->isFlyAway);
    EXPECT_FALSE(drone->IsReady);
}

TEST_F(DroneTest, AHeldDroneRunsNoTimers) {
    drone->Show();
    Seconds(0.1);
    drone->Stop();
    glm::vec3 at = drone->GetTransform().Position();
    float point = drone->timeToNewPoint;
    Seconds(10);
    EXPECT_EQ(drone->GetTransform().Position(), at);
    EXPECT_FLOAT_EQ(drone->timeToNewPoint, point);
    EXPECT_LT(drone->timeToShow, 0.0f);
    EXPECT_TRUE(Out());
    EXPECT_TRUE(lights->ActiveSelf());
}

TEST_F(DroneTest, ARandomPointLiesAtTheDronesHeightNearTheScreenCentre) {
    glm::ivec2 size = mainCamera->TargetSize();
    engine::Ray ray = mainCamera->ScreenPointToRay(glm::vec2(size) * 0.5f);
    glm::vec3 centre =
        ray.origin + ray.direction * ((ray.origin.y - mesh->droneY) / std::abs(ray.direction.y));
    Drone other;
    for (int i = 0; i < 50; ++i) {
        glm::vec3 point = drone->GetRandomPoint();
        EXPECT_EQ(point, other.GetRandomPoint()) << "one seed, one flight";
        EXPECT_FLOAT_EQ(point.y, mesh->droneY);
        EXPECT_LE(std::abs(point.x - centre.x), Drone::WANDER + 1e-3f);
        EXPECT_LE(std::abs(point.z - centre.z), Drone::WANDER + 1e-3f);
    }
}

}  // namespace
}  // namespace game
