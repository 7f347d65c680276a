#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A list or a page larger than its frame, moved by dragging: `content` (a direct child of the
// viewport, usually the scroll view's own object carrying a RectMask) follows the finger along
// the enabled axes, goes on gliding after a flick and slowing down, and is held inside the
// viewport: pulled back elastically when dragged past an edge, or stopped there when clamped.
// Buttons inside it still take taps; a drag past the threshold is the scroll view's. It runs on
// real time, so menus scroll while the game is paused.
class ScrollView : public Cloneable<ScrollView, Selectable>, public DragHandler {
public:
    enum class MovementType { ELASTIC, CLAMPED };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // nullptr: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    float elasticity = 0.1f;        // seconds a pull past an edge takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the gliding speed left after one second
    UiEvent<glm::vec2> onValueChanged;  // the normalized position, after every move

    // Where the content stands, 0 to 1 on each axis: (0, 0) shows its bottom-left corner,
    // (0, 1) its top-left (a list scrolled to the top); 0 on an axis the content does not exceed.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // Units per second the content glides at.
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 Size() const { return max - min; }
    };
    const RectTransform* View() const;
    Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space, moved by `delta`.
    Bounds ContentBounds(glm::vec2 delta = glm::vec2(0.0f)) const;
    // How far the content, moved by `delta`, would have to move to fill the viewport.
    glm::vec2 Offset(glm::vec2 delta) const;
    glm::vec2 PointerInView(glm::vec2 screenPoint) const;
    glm::vec2 Position() const;
    void SetPosition(glm::vec2 position);

    bool dragging_ = false;
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previous_{0.0f};
};

}  // namespace engine
