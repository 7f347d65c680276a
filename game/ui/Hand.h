#pragma once

#include "engine/core/Component.h"
#include "engine/core/TweenSequence.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace game {

// The tapping hand that hints the player to tap or hold: the hand dips and rises with its shadow
// while a circle grows and fades under the fingertip, in an endless loop of 2 s (0.35 s when fast).
class Hand : public engine::Cloneable<Hand> {
public:
    Hand() = default;
    Hand(const Hand& other)
        : Cloneable(other), hand(other.hand), shadow(other.shadow), circle(other.circle), isFast(other.isFast) {}

    // Set by the scene.
    engine::GameObject* hand = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::UiImage* circle = nullptr;
    bool isFast = false;

    // Seconds one loop lasts at the current pace.
    float LoopTime() const { return isFast ? 0.35f : 2.0f; }

    void OnCloned(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenSequence seq1;
    engine::TweenSequence seq2;
};

}  // namespace game
