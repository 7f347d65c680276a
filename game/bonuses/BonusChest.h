#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// A small chest that the block world made of a chest block now and then: it glows with a coin
// hovering over it until it is opened or the next floor covers it, and a tap opens it for coins
// (the block world's tap test pays). A covered chest has lost its glow but still opens.
class BonusChest : public engine::Cloneable<BonusChest> {
public:
    static constexpr float HIDE_SECONDS = 0.3f;
    static constexpr float LID_SECONDS = 0.2f;  // the fast opening: the lid swings back at once

    engine::GameObject* glow = nullptr;  // the glow box at its centre
    engine::GameObject* coin = nullptr;  // the coin hovering above it
    const engine::GameObject* openModel = nullptr;  // the open chest put in its place when opened; none: stays shut
    // The building window's row above the chest's floor: the floor's height when the chest was made.
    int ceilY = 0;
    bool isGlowAndCoinShow = true;
    bool isOpened = false;

    // Opened by a tap: the glow and coin go, and the chest plays its fast opening: its lid swings
    // back (the open model), or its animator's "FastOpen" runs where the model has an animator.
    void OpenChest();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The glow and the coin shrink away over HIDE_SECONDS and are destroyed; once only.
    void HideGlowAndCoin();
    bool IsCovered() const;

    engine::Tween glowTween;
    engine::Tween coinTween;
    engine::Tween lidTween;
};

}  // namespace game
