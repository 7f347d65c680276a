#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// The rectangle of an interface object, laid out in its parent's rectangle. The anchors are
// points of the parent's rectangle (0 to 1 on each axis); when they differ the rectangle stretches
// with the parent. `sizeDelta` is the size beyond the anchors' span and `anchoredPosition` moves
// the pivot from the anchors' reference point. Every change writes the object's local position,
// so its Transform's world position is the pivot in screen pixels (under a canvas); the
// Transform keeps its own rotation and scale. Parents without a RectTransform count as a zero
// rectangle at their origin.
class RectTransform : public Cloneable<RectTransform> {
public:
    const glm::vec2& AnchorMin() const { return anchorMin_; }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    const glm::vec2& Pivot() const { return pivot_; }
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& SizeDelta() const { return sizeDelta_; }

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    // Both anchors at once (equal anchors: a fixed-size rectangle).
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    // Sets the size the rectangle has now, whatever its anchors span.
    void SetSize(glm::vec2 size);
    // Anchors and offsets that make the rectangle fill its parent exactly.
    void Stretch();

    // The rectangle in the object's own space: the pivot at (0, 0).
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().size; }
    // The four corners on the screen (world space): bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The screen-aligned box around the rectangle as placed on the screen.
    UiRect ScreenRect() const;
    // Moves the pivot to a world (screen) point by changing the anchored position.
    void SetPosition(const glm::vec3& world);

    // Writes the local position from the layout (the canvas calls it when the parent may have resized).
    void ApplyLayout();

    // A copy made from a template lays itself out in its new parent as soon as it is switched on.
    void OnEnable() override { ApplyLayout(); }
    // Moved under another parent. Keeping the world position, the anchored position is taken from
    // where the move left the object, so it stays where it is on the screen (the tutorial lifts
    // buttons above a dimmer this way); otherwise the anchors and offsets are kept and the object
    // is laid out in its new parent, as a copy of a template is.
    void OnParentChanged(bool worldPositionStays) override;

private:
    glm::vec2 ParentSize() const;
    const RectTransform* ParentRect() const;
    // The anchors' reference point in the parent's space.
    glm::vec2 AnchorReference() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
