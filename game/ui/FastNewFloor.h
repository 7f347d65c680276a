#pragma once

#include "game/core/AddToQueueSource.h"

namespace game {

// A fast-build button: pressing it asks the level controller to queue (or unlock) its type.
class FastNewFloor {
public:
    virtual ~FastNewFloor() = default;
    virtual void Click(AddToQueueSource source) = 0;
};

}  // namespace game
