#pragma once

#include "engine/core/Tween.h"

namespace engine {
class Graphic;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Small shortcuts the interface uses on its widgets: colour alpha, rectangle insets and anchored
// coordinates, a label sized to its text, and tweens of a fade and of an anchored x.
class UiShortcuts {
public:
    // Sets the alpha of a label's or an image's colour; red, green and blue kept.
    static void SetAlpha(engine::Graphic& graphic, float alpha);
    // Sets the x of the rectangle's lower-left inset to `left`, keeping its right edge and its y.
    static void SetLeft(engine::RectTransform& rt, float left);
    // Sets the x of the rectangle's upper-right inset to -`right`, keeping its left edge and its y.
    static void SetRight(engine::RectTransform& rt, float right);
    // Sets the anchored y; x kept.
    static void SetAnchoredY(engine::RectTransform& rt, float y);
    // Widens a label's rectangle to its text's preferred width + 1 and centres it on that width.
    static void SetWithPrefferedSize(engine::Text& label);
    // A tween of an element's fade alpha to `endValue`, tied to the element's object.
    static engine::Tween DOFade(engine::Graphic& target, float endValue, float duration);
    // A tween of the anchored x to `endValue`; each step keeps the y the rectangle has then.
    static engine::Tween DoAnchorOnlyX(engine::RectTransform& target, float endValue, float duration);
    // The same for the anchored y; each step keeps the x.
    static engine::Tween DoAnchorOnlyY(engine::RectTransform& target, float endValue, float duration);
};

}  // namespace game
