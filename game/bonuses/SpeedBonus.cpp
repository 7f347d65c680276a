/*
 * Describes the speed offer as data and hands it to RunTeacherOffer, which runs the scene.
 */
#include "game/bonuses/SpeedBonus.h"

#include "game/services/Analytics.h"

namespace game {

engine::Routine SpeedBonus::Execute(std::function<void()> confirm, bool isFree) {
    TeacherOffer offer;
    offer.skin = "tv";
    offer.cloudPosition = {84, 165};
    offer.cloudSize = {542, 422};
    offer.speechKey = "x4_speed_speech";
    offer.placement = AdPlacement::SPEED_X4;
    offer.free = isFree;
    offer.confirm = std::move(confirm);
    // Holds its own copy of isFree, so it does not depend on this function's parameter.
    offer.report = [isFree](bool confirmed) { Analytics::SpeedShown(confirmed, isFree); };
    co_await RunTeacherOffer(std::move(offer));
}

}  // namespace game
