#pragma once

#include "engine/core/Component.h"
#include "engine/core/TweenSequence.h"

namespace engine {
class Text;
}

namespace game {

// The toast in the middle of the screen that tells of a shortfall (coins, resources, a full queue)
// or of a bought boost: it pops in with the refusal sound, stays a second and shrinks away, 1.5 s
// in all. A toast asked for while one is shown takes its place and starts over.
class NotEnoughPopup : public engine::Component {
public:
    static constexpr float DURATION = 1.5f;

    // The toast's rich text, set by the scene.
    engine::Text* text = nullptr;

    void ShowCoins();
    void ShowQueue();
    void ShowBoostActivated();
    // The resource of floor type `index` falls short: `count` held, `need` needed.
    void ShowResources(int index, double count, double need);

    // The resource toast's text.
    static std::string ResourcesText(int index, double count, double need);

private:
    void ShowKey(const char* key);
    void StartToast();
    engine::TweenSequence& Animation();

    engine::TweenSequence tween;
};

}  // namespace game
