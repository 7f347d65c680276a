/*
 * Moves a content rectangle under a viewport by dragging, gliding and springing back. A drag
 * records where pointer and content started, and OnDrag places the content from those two marks.
 * LateUpdate measures the drag's speed into velocity_, which then drives the glide once the drag
 * has ended. Both paths ask Offset how far an edge has come inside the viewport, and both write
 * through SetPosition, which holds disabled axes still and notifies listeners.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far content dragged `overStretch` past an edge is shown past it: less and less the further
// it goes, never beyond the viewport's size.
float RubberDelta(float overStretch, float viewSize) {
    // Guards the division below; a viewport without extent shows no overshoot.
    if (viewSize <= 0.0f) return 0.0f;
    // In a 400 unit viewport, a pull of 100 past the edge gives (1 - 1 / 1.1375) * 400, about 48
    // units shown. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretch);
}

constexpr float STOP_SPEED = 1.0f;  // units per second below which gliding stops

}  // namespace

const RectTransform* ScrollView::View() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    const RectTransform* view = View();
    if (!view) return {};
    UiRect rect = view->Rect();
    return {rect.min, rect.Max()};
}

// The content is a child of the viewport: its rectangle in the viewport's space is its own moved
// by its local position and scaled by its local scale.
ScrollView::Bounds ScrollView::ContentBounds(glm::vec2 delta) const {
    // Without content the bounds are empty, at the viewport's origin. Only position and scale are
    // applied below, so a rotated content would be measured wrongly.
    if (!content) return {};
    UiRect rect = content->Rect();
    const Transform& t = content->GetTransform();
    glm::vec2 scale(t.LocalScale());
    glm::vec2 at = glm::vec2(t.LocalPosition()) + delta;
    return {at + rect.min * scale, at + rect.Max() * scale};
}

// The result is a correction to add to the position, per axis, and stays 0 on disabled axes. With
// a view from 0 to 400 and content moved to 50 to 1050, the lower edge has come inside, so the
// offset is -50.
glm::vec2 ScrollView::Offset(glm::vec2 delta) const {
    Bounds view = ViewBounds(), moved = ContentBounds(delta);
    glm::vec2 offset(0.0f);
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        if (moved.Size()[axis] <= view.Size()[axis]) {
            // Content smaller than the frame keeps to its top (lists) or its left edge.
            offset[axis] = axis == 1 ? view.max.y - moved.max.y : view.min.x - moved.min.x;
        } else if (moved.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - moved.min[axis];
        } else if (moved.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - moved.max[axis];
        }
    }
    return offset;
}

glm::vec2 ScrollView::PointerInView(glm::vec2 screenPoint) const {
    const RectTransform* view = View();
    if (!view) return screenPoint;
    return glm::vec2(view->GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f}));
}

glm::vec2 ScrollView::Position() const {
    return content ? content->AnchoredPosition() : glm::vec2(0.0f);
}

void ScrollView::SetPosition(glm::vec2 position) {
    if (!content) return;
    glm::vec2 now = content->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // An unchanged position ends here, so listeners hear only of real moves.
    if (position == now) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(NormalizedPosition());
}

glm::vec2 ScrollView::NormalizedPosition() const {
    Bounds view = ViewBounds(), shown = ContentBounds();
    glm::vec2 share(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // Spare is the hidden length. A view from 0 to 400 over content from -600 to 400 has 600
        // spare, and (0 + 600) / 600 gives 1, the top.
        float spare = shown.Size()[axis] - view.Size()[axis];
        if (spare > 0.0f) share[axis] = (view.min[axis] - shown.min[axis]) / spare;
    }
    return share;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    Bounds view = ViewBounds(), shown = ContentBounds();
    glm::vec2 target = Position();
    for (int axis = 0; axis < 2; ++axis) {
        float spare = std::max(0.0f, shown.Size()[axis] - view.Size()[axis]);
        // Inverts NormalizedPosition: with 600 spare and a view starting at 0, a share of 0.5
        // wants the content's lower edge at -300. The difference from where that edge is now is
        // added to the position.
        float wantedMin = view.min[axis] - Mathf::Clamp01(position[axis]) * spare;
        target[axis] += wantedMin - shown.min[axis];
    }
    SetPosition(target);
    // A glide still under way would carry the content off the requested place in the next
    // LateUpdate.
    StopMovement();
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    dragging_ = true;
    // The pointer is measured in the viewport's space, not the content's, so the content's own
    // movement doesn't disturb the measure.
    pointerStart_ = PointerInView(event.position);
    contentStart_ = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    // Computed from the drag's start rather than the last event, so the damping applied past an
    // edge doesn't build up from one event to the next.
    glm::vec2 position = contentStart_ + PointerInView(event.position) - pointerStart_;
    glm::vec2 offset = Offset(position - Position());
    position += offset;
    if (movementType == MovementType::ELASTIC) {
        glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            // The position now sits exactly at the edge. Subtracting the damped offset puts part
            // of the overshoot back: an offset of -100 in a 400 unit view leaves the content about
            // 48 past it.
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // velocity_ is kept, so LateUpdate carries on the flick.
    dragging_ = false;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    // The speed measured below divides by dt, so a frame without elapsed time is skipped.
    if (dt <= 0.0f) return;
    glm::vec2 offset = Offset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = Position();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::ELASTIC && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // SmoothDamp starts from the current velocity and updates it, so a glide that runs
                // over an edge turns back smoothly instead of jumping.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < STOP_SPEED ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to 135 after one second, however many frames that
                // took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < STOP_SPEED) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::CLAMPED) position += Offset(position - Position());
        SetPosition(position);
    }
    if (dragging_ && inertia) {
        glm::vec2 speed = (Position() - previous_) / dt;
        // Moves a share of dt * 10 towards the newest speed, about a sixth at 60 frames per
        // second, so a single uneven frame doesn't decide the flick. The cap at 1 prevents
        // overshooting on long frames.
        velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Must come last, since the next frame's drag speed is the distance from here.
    previous_ = Position();
}

void ScrollView::OnCloned(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

}  // namespace engine
