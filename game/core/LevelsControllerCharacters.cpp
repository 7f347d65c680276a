// What the player's own characters bring when they land on a floor.
#include "engine/render/Camera.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr double SOFT_CURRENCY_SHARE = 0.1;  // of the bonus reward
constexpr int HARD_CURRENCY_GEMS = 1;
}  // namespace

glm::vec2 LevelsController::ScreenPointOf(const glm::vec3& world) {
    engine::Camera* camera = CameraForwardSmooth::main ? CameraForwardSmooth::main : engine::Camera::Main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0.0f);
}

void LevelsController::FalledCharacter(const Character& character, const glm::vec3& position) {
    if (!character.info || !Controller::ui) return;
    CharacterBoost kind = character.info->bonus;
    if (kind != CharacterBoost::HARD_CURRENCY && kind != CharacterBoost::SOFT_CURRENCY) return;
    bool gem = kind == CharacterBoost::HARD_CURRENCY;
    Controller::ui->PullCoins(ScreenPointOf(position), nullptr, [this, gem] {
        if (gem) {
            if (Controller::game) Controller::game->AddHard(HARD_CURRENCY_GEMS);
            return;
        }
        // The reward is worked out on arrival, with the multiplier of that moment.
        points += SOFT_CURRENCY_SHARE * GetBonusReward();
        PointsChanged();
    }, gem ? PullCoinType::HARD : PullCoinType::COIN);
}

}  // namespace game
