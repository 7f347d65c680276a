#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace game {

// A button of the side column: it tells the column when it is shown or hidden, and slides to the
// height the column gives it; a button just shown stands in its place at once.
class SideButton : public engine::Component {
public:
    static constexpr float SLIDE_TIME = 0.2f;

    // Told true when the button is shown and false when it is hidden.
    std::function<void(SideButton& button, bool visible)> OnVisible;

    // Moves the button to the local height `target`.
    void EnsureY(float target);
    float Y() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetY(float y);

    bool isEnableCurrentFrame = false;  // shown and not moved since
    engine::Tween yTween;
    float yTweenTarget = 0;
};

}  // namespace game
