#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
struct Sprite;
class UiImage;
}  // namespace engine

namespace game {

// A picture of the build-queue strip that glides to its slot (a spring of 0.14 s toward its
// target screen point) and, when its floor starts, flies out of the strip to the current-floor ring.
class FlyingImage : public engine::Component {
public:
    static constexpr float SMOOTH_TIME = 0.14f;
    static constexpr float SNAP_DISTANCE_SQUARED = 0.2f;

    // Shows the sprite at a screen point at its full size.
    void SetImage(std::shared_ptr<const engine::Sprite> sprite, glm::vec3 position);
    // Shows it there starting at the size of `size` (a width in canvas units), growing to full size.
    void SetImage(std::shared_ptr<const engine::Sprite> sprite, glm::vec3 position, glm::vec3 size);
    void FlyTo(glm::vec2 target);
    void FlyFrom(glm::vec3 position, glm::vec3 size, glm::vec2 target, std::shared_ptr<const engine::Sprite> sprite);
    // The last flight: out of the strip, shrinking, to `position`; it then goes back to the pool and
    // `callback` hears of it.
    void FlyToEnd(glm::vec2 position, std::function<void(FlyingImage&)> callback);

    bool IsFlying() const { return isFly; }
    glm::vec2 Target() const { return target; }
    glm::vec2 Position() const;
    engine::UiImage& Image() const { return *image; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Arrive();
    // Back under the strip after a flight that lifted it out.
    void Reattach();

    glm::vec2 target{0.0f};
    engine::RectTransform* rectTransform = nullptr;
    engine::UiImage* image = nullptr;
    glm::vec3 velocity{0.0f};
    bool isFly = false;
    bool isEnd = false;
    std::function<void(FlyingImage&)> callback;
    engine::Tween scaleTween;
    engine::GameObject* tempParent = nullptr;
};

}  // namespace game
