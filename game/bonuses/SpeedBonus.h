#pragma once

#include <functional>

#include "game/bonuses/BaseBonus.h"

namespace game {

// The four-times speed offered by the teacher in her TV costume; confirm switches the boost on and
// is called only when the video was watched (or the free offer taken).
class SpeedBonus : public BaseBonus {
public:
    engine::Routine Execute(std::function<void()> confirm, bool isFree);
};

}  // namespace game
