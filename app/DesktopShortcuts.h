#pragma once

#include "engine/core/Component.h"

namespace app {

// Keyboard shortcuts of the desktop game until the menus exist: number keys 1 to 8 queue (or
// unlock) floor types 0 to 7 as a fast-build button would, U upgrades the current floor type, and
// V and C press the tap challenge's end popup buttons (the video and collect).
class DesktopShortcuts : public engine::Component {
public:
    void Update() override;

private:
    void PressTapChallengePopup();
};

}  // namespace app
