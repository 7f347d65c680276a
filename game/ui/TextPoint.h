#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TextPointIcon;

// A floating amount: a number with a coin or resource icon that rises from where it was earned,
// stays opaque for 0.2 s and fades out in 0.5 s, then goes back to its pool by switching off.
// It moves and fades by its own per-frame step, so thirty of them cost no tweens.
class TextPoint : public engine::Cloneable<TextPoint> {
public:
    enum class CoinAnimationStep { HIDE = 0, SHOW = 1, HIDING = 2 };

    static constexpr float RISE_SPEED = 500.0f;  // canvas units per second
    static constexpr float SHOW_TIME = 0.2f;
    static constexpr float FADE_SPEED = 2.0f;    // alpha per second while hiding

    TextPoint() = default;
    // A copy keeps the template but none of the original's parts, which it finds on its own object.
    TextPoint(const TextPoint& other) : Cloneable(other), textPointIconPrefab(other.textPointIconPrefab) {}

    // The icon's template, set by the scene; copies go under the first child of the text's grandparent.
    engine::GameObject* textPointIconPrefab = nullptr;

    // The amount as number text, with the coin (sprite -1) or a resource's icon.
    void Setup(double value, int sprite = -1);

    CoinAnimationStep Step() const { return step; }
    float Alpha() const { return alpha; }
    TextPointIcon* Icon() const { return icon; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Text& Label();
    void MakeIcon();
    void SetAlpha(float value);
    void PlaceIcon();

    engine::Text* text = nullptr;
    engine::RectTransform* rect = nullptr;
    TextPointIcon* icon = nullptr;
    CoinAnimationStep step = CoinAnimationStep::HIDE;
    float alpha = 1;
    float time = 0;
};

}  // namespace game
