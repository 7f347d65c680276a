/*
 * Keeps an object's local position in step with its anchors, pivot and offsets. The setters store
 * a value and call ApplyLayout, which works out x and y from the parent's rectangle; SetPosition
 * and OnParentChanged can go the other way and take the anchored position from where the object
 * is. The size is not stored: Rect derives it on each call, asking up the chain of parents.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = position;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    sizeDelta_ = size;
    ApplyLayout();
}

void RectTransform::SetSize(glm::vec2 size) {
    // The inverse of the sum in Rect: under a parent 400 wide with anchors 0 and 1, a width of 300
    // stores -100.
    sizeDelta_ = size - ParentSize() * (anchorMax_ - anchorMin_);
    ApplyLayout();
}

void RectTransform::Stretch() {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    anchoredPosition_ = glm::vec2(0.0f);
    sizeDelta_ = glm::vec2(0.0f);
    ApplyLayout();
}

const RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : glm::vec2(0.0f);
}

UiRect RectTransform::Rect() const {
    glm::vec2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Puts the pivot at the origin: size (200, 100) with pivot (0.5, 0) starts at (-100, 0).
    return {-pivot_ * size, size};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    UiRect parentRect = parent->Rect();
    // The pivot picks the point between the anchors; when they are equal it drops out.
    glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    // Starts from the parent's own minimum, since local positions count from its pivot: 400 wide
    // with pivot 0.5, anchor 0.25 gives -200 + 100 = -100.
    return parentRect.min + parentRect.size * anchor;
}

void RectTransform::ApplyLayout() {
    Transform& transform = GetTransform();
    glm::vec2 local = AnchorReference() + anchoredPosition_;
    // The layout owns x and y only; z is kept.
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (worldPositionStays)
        anchoredPosition_ = glm::vec2(GetTransform().LocalPosition()) - AnchorReference();
    else
        ApplyLayout();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    UiRect r = Rect();
    glm::vec2 high = r.Max();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.min.x, r.min.y, 0}), t.TransformPoint({r.min.x, high.y, 0}),
            t.TransformPoint({high.x, high.y, 0}), t.TransformPoint({high.x, r.min.y, 0})};
}

UiRect RectTransform::ScreenRect() const {
    auto corners = WorldCorners();
    // Starting from a real corner, not zero, keeps the origin out of the box.
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& c : corners) {
        low = glm::min(low, glm::vec2(c));
        high = glm::max(high, glm::vec2(c));
    }
    return {low, high - low};
}

void RectTransform::SetPosition(const glm::vec3& world) {
    Transform& transform = GetTransform();
    Transform* parent = transform.Parent();
    // Without a parent, world and local space are the same.
    glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    anchoredPosition_ = glm::vec2(local) - AnchorReference();
    // Only x and y follow the given point; z stays as it was.
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

}  // namespace engine
