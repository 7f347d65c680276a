#pragma once

#include "engine/core/Component.h"

namespace app {

// Keyboard shortcuts of the desktop game until the menus exist: number keys 1 to 8 queue (or
// unlock) floor types 0 to 7 as a fast-build button would, U upgrades the current floor type.
class DesktopShortcuts : public engine::Component {
public:
    void Update() override;
};

}  // namespace app
