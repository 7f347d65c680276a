#pragma once

#include <functional>

#include "game/bonuses/BaseBonus.h"
#include "game/foundation/OddFloor.h"

namespace game {

// The odd floor's offer: a ribbon with the floor's name and "x3" over a large picture of the floor,
// built for a video ("build") or left for later. confirm(true) once the video was watched.
class CakeBonus : public BaseBonus {
public:
    engine::UiImage* cake = nullptr;  // the large picture of the offered floor

    // The ribbon's text: the bonus title, a line lower the floor's name and "x3".
    static std::string RibbonText(const OddFloor& floor);

    engine::Routine Execute(OddFloor floor, std::function<void(bool)> confirm);
};

}  // namespace game
