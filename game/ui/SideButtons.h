#pragma once

#include <array>

#include "engine/core/Component.h"

namespace game {

class SideButton;

// The column of side buttons: the shown buttons stand in its lowest places without gaps, in the
// order they were shown from the bottom up; when one hides, those above it slide down. The column
// closes up once a frame, after every show and hide of the frame.
class SideButtons : public engine::Component {
public:
    static constexpr int COUNT = 5;
    static constexpr float STEP_Y = 200.0f;

    // The local height of place i: 100, 300, 500, 700, 900.
    static float Position(int place) { return STEP_Y * 0.5f + STEP_Y * static_cast<float>(place); }

    // The button in a place, or null.
    SideButton* At(int place) const { return buttons[static_cast<size_t>(place)]; }

    void Start() override;
    void LateUpdate() override;

private:
    void OnVisible(SideButton& button, bool visible);
    void Push(SideButton& button);
    void Pop(SideButton& button);
    void Tighten();

    std::array<SideButton*, COUNT> buttons{};
    bool isNeedTighten = false;
};

}  // namespace game
