#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class Text;
}

namespace game {

// The free drone reward's text: the amount with the coin rises 500 units from the drone over
// 1.6 s (OutCirc), stays opaque for a second, then fades by 1.5 alpha a second and switches off.
class DroneTextPoint : public engine::Component {
public:
    static constexpr float RISE = 500.0f;
    static constexpr float RISE_TIME = 1.6f;
    static constexpr float SHOW_TIME = 1.0f;
    static constexpr float FADE_SPEED = 1.5f;

    engine::Text* text = nullptr;  // set by the scene

    // "<sprite="coin_icon" index=0> 1.5K": the amount as display text after the asset's sprite.
    void Setup(double value, int sprite = 0, const std::string& asset = "coin_icon");

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Fade();

    engine::Tween rise;
};

}  // namespace game
