#pragma once

#include <array>
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace game {

// The desktop's stand-in for an advertiser's video: a short film of our own, full screen over
// everything, in which floors drop in one by one and stack into a tower under a drifting sky.
// A countdown tells how long it runs and the close button ends it at any moment. It runs in real
// time, since game time stands still while a video plays. It makes no sound.
class AdVideo : public engine::Component {
public:
    static constexpr int BLOCKS = 6;

    // What the film reports to the ad service: shown (on its first frame), pressed, watched to the
    // end (a rewarded film only), and closed.
    struct Events {
        std::function<void()> displayed;
        std::function<void()> clicked;
        std::function<void()> watched;
        std::function<void()> closed;
    };

    // Set by the scene (Bind).
    engine::Button* screen = nullptr;
    engine::Button* close = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* caption = nullptr;
    engine::RectTransform* tower = nullptr;
    engine::RectTransform* sun = nullptr;
    std::array<engine::RectTransform*, 2> clouds{};
    std::array<engine::RectTransform*, BLOCKS> blocks{};

    // Builds the film's panel on `canvas`, switched off, and returns its component.
    static AdVideo* Build(engine::Scene& scene, engine::GameObject& canvas);

    // Starts a film of `seconds`; `rewarded` films promise their reward when they end.
    void Play(float seconds, bool rewarded, Events events);
    bool IsPlaying() const { return playing; }
    float Remaining() const;
    // Presses as a tap would make them: nothing while no film plays.
    void PressClose();
    void PressScreen();

    void Start() override;
    void Update() override;

private:
    void Draw();
    void Finish();

    Events events;
    float duration = 0;
    float time = 0;
    bool rewarded = false;
    bool playing = false;
    bool announced = false;
    bool ended = false;
    bool wired = false;
};

}  // namespace game
