#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TweenSequence.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The tap challenge's banner: two stripes with a line each sweep in from opposite sides, hold a
// second and leave by the sides opposite to those they came from (1.4 s on screen), while the two
// lines drift apart. It plays whenever it is switched on and switches itself off.
class Announce : public engine::Component {
public:
    static constexpr float STRIPE_X = 1300.0f;
    static constexpr float SLIDE = 0.2f;
    static constexpr float HOLD = 1.0f;

    // The two lines and the two stripes behind them, set by the scene.
    engine::Text* topText = nullptr;
    engine::Text* bottomText = nullptr;
    engine::RectTransform* topImage = nullptr;
    engine::RectTransform* bottomImage = nullptr;

    void SetText(std::string_view top, std::string_view bottom);
    // Plays the banner (again from the start when it is shown).
    void Show();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();
    engine::Tween Drift(engine::Text& line, float perSecond);

    engine::Tween topTextTween;
    engine::Tween bottomTextTween;
    engine::TweenSequence partsTween;
};

}  // namespace game
