/*
 * Brings a flying drone onto the overlay, answers its offer and checks that it is handed back to
 * the world. StageDrone stands in for the real drone behind the OfferedDrone interface, counting
 * stops and supplying the return point and the lights. RecordingUi holds the coin flights until
 * LandFlights is called, which lets the test look at the moment between the answer and the
 * payment. One drone goes through all the cases in turn, so whatever a scene fails to restore
 * shows up in the checks or in the next case.
 */
#include "engine/core/LayerTable.h"
#include "game/bonuses/OfferedDrone.h"
#include "tests/game/bonuses/BonusFixture.h"
#include "tests/support/RecordingUi.h"

namespace game {
namespace {

// A drone that records what the offer asks of it.
class StageDrone : public engine::Cloneable<StageDrone>, public OfferedDrone {
public:
    int stops = 0;
    // Differs from the position the drone is given before each offer, so arriving here proves that
    // the scene asked for the return point and did not just put the drone back.
    glm::vec3 point{30, 45, 5};
    engine::GameObject* lights = nullptr;
    void StopForOffer() override { ++stops; }
    glm::vec3 ReturnPoint() override { return point; }
    engine::GameObject* Lights() override { return lights; }
};

// The drone's offer: the coins paid when they arrive after a watched video, the drone handed back
// out over the building in every case.
class DroneBonusTest : public BonusFixture {
protected:
    DroneBonusTest() {
        drone = scene.CreateObject("Drone");
        drone->GetTransform().SetPosition({12, 42, -5});
        drone->GetTransform().SetLocalScale(glm::vec3(4.0f));  // the world's drone is four times its model
        propeller = scene.CreateObject("Propeller", drone)->AddComponent<engine::MeshRenderer>();
        stage = drone->AddComponent<StageDrone>();
        lightsHolder = scene.CreateObject("Display");
        // The siblings on either side put the lights at index 1, so lights that return as the
        // first or last child are noticed.
        scene.CreateObject("Before", lightsHolder);
        stage->lights = scene.CreateObject("Lights", lightsHolder);
        scene.CreateObject("After", lightsHolder);
    }
    const Localization& lang() const { return BaseBonus::lang(); }

    RecordingUi display;
    engine::GameObject* drone = nullptr;
    engine::GameObject* lightsHolder = nullptr;  // the display's object that holds the lights
    engine::MeshRenderer* propeller = nullptr;
    StageDrone* stage = nullptr;
};

TEST_F(DroneBonusTest, CoinsArePaidOnlyWhenTheyArriveAfterAWatchedVideoAndTheDroneFliesBackEitherWay) {
    struct Case {
        Answer answer;
        bool free;
        bool taken;
        const char* event;
    } cases[] = {{Answer::WATCHED, false, true, "user_accepted_drone: true, false"},
                 {Answer::DECLINED, false, false, "user_accepted_drone: false, false"},
                 {Answer::CLOSED_EARLY_THEN_DECLINED, false, false, "user_accepted_drone: false, false"},
                 {Answer::WATCHED, true, true, "free_drone"}};
    const int droneLayer = engine::LayerTable::Main().NameToLayer("Drone");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        analytics.events.clear();
        ads.requests.clear();
        display.flights.clear();
        // The previous case left the drone at its return point, so it is moved away again;
        // otherwise the final position check would prove nothing.
        drone->GetTransform().SetPosition({12, 42, -5});
        propeller->GetGameObject().SetLayer(3);
        // The value -1 cannot equal a count of confirmations, so it marks an end callback that did
        // not run or that ran with coins still in flight.
        int confirms = 0, ends = 0, confirmsAtEnd = -1;
        overlay->ShowDrone(drone, [&] { ++confirms; },
                           [&] {
                               ++ends;
                               confirmsAtEnd = display.flights.empty() ? confirms : -1;
                           },
                           "25K", c.free);
        Frames(2);
        EXPECT_EQ(stage->lights->GetTransform().Parent(), &overlay->container->GetTransform())
            << "the lights show above the dimmer";
        EXPECT_EQ(display.droneCamera, overlay->camera) << "and stand under the propellers as the overlay sees them";
        Seconds(0.8);
        // The world scale is compared, so the drone has to reach the overlay's size although its
        // own scale is four.
        EXPECT_NEAR(drone->GetTransform().LossyScale().x, DroneBonus::DRONE_SCALE, 1e-3f) << "whatever its own scale";
        EXPECT_EQ(overlay->ribbonText->GetText(), lang()["drone_subtitle"] + "\n<sprite=0> 25K");
        // A free offer involves no video, so its button is pressed directly and no ad has to be
        // finished.
        if (c.free) {
            Press(lang()["yeah"]);
        } else {
            AnswerOffer(c.answer, lang()["yeah"], lang().NO_THANKS);
        }
        Seconds(0.4);  // the free button shrinks away first
        EXPECT_EQ(confirms, 0) << "not before the coins arrive";
        EXPECT_EQ(display.flights.size(), c.taken ? 1u : 0u);
        // Lands the recorded flights by hand. The confirmation was still at 0 just before, so a
        // count of 1 right after this call shows that the arrival of the coins pays and not the
        // press.
        display.LandFlights();
        EXPECT_EQ(confirms, c.taken ? 1 : 0);
        Seconds(2.5);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(confirmsAtEnd, confirms) << "end comes after the coins";
        // The loop variable refers to the array element, so subtracting the array gives the case's
        // index. The drone's counter is not reset, so one stop per offer adds up to 1, 2, 3 and 4.
        EXPECT_EQ(stage->stops, &c - cases + 1);
        EXPECT_EQ(drone->GetTransform().Parent(), nullptr);
        EXPECT_LT(glm::distance(drone->GetTransform().Position(), stage->point), 1e-3f) << "it flies back out";
        // Leaving the overlay has to give the drone its world scale of four back, and not the size
        // it was shown at.
        EXPECT_NEAR(drone->GetTransform().LossyScale().x, 4.0f, 1e-3f);
        EXPECT_EQ(drone->Layer(), droneLayer);
        EXPECT_EQ(propeller->GetGameObject().Layer(), droneLayer) << "whatever layer it had before";
        EXPECT_EQ(stage->lights->GetTransform().Parent(), &lightsHolder->GetTransform());
        EXPECT_EQ(stage->lights->SiblingIndex(), 1) << "back between its siblings";
        EXPECT_EQ(display.droneCamera, nullptr) << "the main camera sees the drone again";
        EXPECT_FALSE(overlay->IsBusy());
        // The "or" binds tighter than the conditional, so a refusal and a free offer both expect
        // no request, while a video closed early still expects one.
        EXPECT_EQ(ads.requests, c.answer == Answer::DECLINED || c.free ? std::vector<AdPlacement>{}
                                                                        : std::vector<AdPlacement>{AdPlacement::DRONE});
        EXPECT_EQ(Events(c.free ? "free_drone" : "user_accepted_drone").size(), 1u);
    }
}

}  // namespace
}  // namespace game
