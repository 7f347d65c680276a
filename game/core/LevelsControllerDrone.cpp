// The side boosts and the drone: their timers start once the tutorial is done, and a tapped drone
// pays through its offer scene or at once.
#include "engine/core/GameObject.h"
#include "game/bonuses/Drone.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/services/Analytics.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr double DRONE_OFFER_FACTOR = 5;
constexpr double DRONE_FREE_FACTOR = 0.5;
}  // namespace

void LevelsController::StartSpeedButtonAndDrone() {
    speedFeature.ShowFirstTime();
    holdManagerFeature.ShowFirstTime();
    droneFeature.StartFirstTime(drone);
}

void LevelsController::ShowDrone(engine::GameObject& object, const std::string& /*name*/) {
    Drone* tapped = object.GetComponent<Drone>();
    if (!tapped) return;
    bool offer = random.Range(0, 2) == 0;
    TutorialController* tutorial = Controller::tutorial;
    // Without its offer scene on the overlay, the drone pays its free reward.
    if (offer && tutorial && tutorial->droneBonus) {
        double reward = GetBonusReward() * DRONE_OFFER_FACTOR;
        tutorial->ShowDrone(
            &object, [this, reward] { AddReward(reward); }, [tapped] { tapped->FlyAway(false); },
            Extensions::ToKMB(reward), false);
        return;
    }
    double reward = GetBonusReward() * DRONE_FREE_FACTOR;
    glm::vec2 from = ScreenPointOf(object.GetTransform().Position());
    if (UIController* ui = Controller::ui) {
        ui->ShowFreeDroneCoins(from, reward);
        ui->PullCoins(
            from, nullptr, [this, reward] { AddReward(reward); }, PullCoinType::COIN);
    } else {
        AddReward(reward);
    }
    tapped->FlyAway(false);
    Analytics::DroneShown(true, true, speedFeature.isEnabled);
}

}  // namespace game
