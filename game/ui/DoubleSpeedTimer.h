#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Text;
}

namespace game {

class DoubleSpeedFeature;

// The double speed's time label: while shown it follows the feature's once-a-second text, its font
// smaller as the text grows longer (hours in front).
class DoubleSpeedTimer : public engine::Component {
public:
    engine::Text* timer = nullptr;          // set by the scene
    DoubleSpeedFeature* feature = nullptr;  // the level controller's

    // Font size by the text's length: 40 up to 5 characters, 35 for 6 or 7, 30 above.
    static int FontSize(int length) { return length <= 5 ? 40 : length <= 7 ? 35 : 30; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTime(const std::string& time);

    int lastTimeStringLength = -1;
    engine::UiEvent<const std::string&>::Id listener = 0;
};

}  // namespace game
