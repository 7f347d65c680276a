#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Graphic;
}

namespace game {

// A full-screen dimmer: Show fades it in to half opacity at three alpha units a second, Hide
// fades it out and switches its object off. The picture's colour carries the tint (its alpha
// ignored) and its fade alpha the opacity.
class Darker : public engine::Component {
public:
    static constexpr float SHOWN_ALPHA = 0.5f;
    static constexpr float SPEED = 3.0f;  // alpha units per second

    float alpha = 1.0f;  // the opacity it steps toward
    float sign = 1.0f;   // +1 fading in, -1 fading out

    void Awake() override;
    void Update() override;

    // Shows it in opaque black.
    void Show() { Show(engine::Color::Black()); }
    // Shows it tinted by the colour, from transparent; it always rests at half opacity.
    void Show(const engine::Color& colour);
    // Fades it out from where it is; an inactive dimmer stays inactive.
    void Hide();
    bool IsStepping() const { return stepping_; }

private:
    engine::Graphic* Picture();

    engine::Graphic* graphic_ = nullptr;
    bool stepping_ = false;
};

}  // namespace game
