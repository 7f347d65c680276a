/*
 * Moves one strip picture toward a target point, one damped step per frame, while isFly is set.
 * The Fly methods set the target and the flags; Update does the moving and on arrival either ends
 * the glide or, when isEnd is set, runs Arrive. Arrive switches the object off, which returns the
 * picture to the strip's pool.
 */
#include "game/ui/FlyingImage.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Extensions.h"

namespace game {

void FlyingImage::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    image = GetComponent<engine::UiImage>();
}

glm::vec2 FlyingImage::Position() const { return glm::vec2(GetTransform().Position()); }

void FlyingImage::SetImage(std::shared_ptr<const engine::Sprite> sprite, glm::vec3 position) {
    GetGameObject().SetActive(true);
    image->sprite = std::move(sprite);
    rectTransform->SetPosition(position);
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void FlyingImage::SetImage(std::shared_ptr<const engine::Sprite> sprite, glm::vec3 position, glm::vec3 size) {
    SetImage(std::move(sprite), position);
    float width = rectTransform->Size().x;
    // Starts at the source's width: from a 140 wide source a 70 wide picture begins at scale 2. A
    // picture width of zero can't be divided by, so it starts at 1.
    GetTransform().SetLocalScale(glm::vec3(width > 0 ? size.x / width : 1.0f));
    Extensions::Stop(&scaleTween);
    scaleTween = engine::Tween::Scale(GetTransform(), 1.0f, 0.2f);
}

void FlyingImage::FlyTo(glm::vec2 to) {
    target = to;
    isFly = true;
}

void FlyingImage::FlyFrom(glm::vec3 position, glm::vec3 size, glm::vec2 to, std::shared_ptr<const engine::Sprite> sprite) {
    target = to;
    SetImage(std::move(sprite), position, size);
    isFly = true;
}

void FlyingImage::FlyToEnd(glm::vec2 position, std::function<void(FlyingImage&)> arrived) {
    target = position;
    isFly = true;
    isEnd = true;
    callback = std::move(arrived);
    engine::GameObject* strip = GetGameObject().Parent();
    if (!tempParent && strip && strip->Parent()) {
        // Drawn above the strip on its way out; a picture still lifted from an earlier flight stays so.
        tempParent = strip;
        GetGameObject().SetParent(strip->Parent(), true, strip->SiblingIndex() + 1);
    }
    Extensions::Stop(&scaleTween);
    scaleTween = engine::Tween::Scale(GetTransform(), 0.75f, 0.2f);
}

void FlyingImage::Update() {
    if (!isFly) return;
    glm::vec3 here = GetTransform().Position();
    glm::vec3 goal(target, here.z);
    glm::vec3 next = engine::Mathf::SmoothDamp(here, goal, velocity, SMOOTH_TIME, 1e30f, engine::Time::DeltaTime());
    // Measured from the position before this frame's step; 0.2 is a squared distance, so the snap
    // comes within about 0.45 units of the target.
    glm::vec2 left = target - glm::vec2(here);
    if (glm::dot(left, left) < SNAP_DISTANCE_SQUARED) {
        isFly = false;
        rectTransform->SetPosition(goal);
        if (isEnd) {
            Arrive();
        } else {
            Reattach();
        }
        return;
    }
    rectTransform->SetPosition(next);
}

void FlyingImage::Reattach() {
    if (!tempParent) return;
    GetGameObject().SetParent(tempParent, true);
    tempParent = nullptr;
}

void FlyingImage::Arrive() {
    Reattach();
    isEnd = false;
    // Moved out and cleared before the call, so that a callback which starts another flight
    // doesn't have its own new callback wiped.
    std::function<void(FlyingImage&)> arrived = std::move(callback);
    callback = nullptr;
    GetGameObject().SetActive(false);
    if (arrived) arrived(*this);
}

void FlyingImage::OnDisable() {
    // With isEnd cleared, a flight cut short never reaches Arrive, so its callback isn't run.
    isFly = false;
    isEnd = false;
    Extensions::Stop(&scaleTween);
}

}  // namespace game
