#pragma once

#include "engine/core/Component.h"

namespace app {

// Keyboard shortcuts of the desktop game: number keys 1 to 8 queue (or unlock) floor types 0 to 7
// as the build menu will, U upgrades the current floor type, S is the scroll mode's view button and
// the arrow keys Down and Up step its view a floor, and in a popup V presses its video button, G its
// gems button (the offline earnings) and C collects. F3 shows or hides the tuning panel.
class DesktopShortcuts : public engine::Component {
public:
    void Update() override;

private:
    void PressPopup();
    void ToggleDebugSliders();
};

}  // namespace app
