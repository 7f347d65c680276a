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

    engine::GameObject* glow = nullptr;  // the glow box at its centre
    engine::GameObject* coin = nullptr;  // the coin hovering above it
    // The building window's row above the chest's floor: the floor's height when the chest was made.
    int ceilY = 0;
    bool isGlowAndCoinShow = true;
    bool isOpened = false;

    // Opened by a tap: the glow and coin go, and the chest's animator (if its model has one) plays
    // its fast opening.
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
};

}  // namespace game
