#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct Sprite;
class UiImage;
}  // namespace engine

namespace game {

// A flip-book: shows its sprites one after another on the image of its object at a fixed frame
// rate, looping without drift. Without sprites (or with a frame rate of 0) it shows nothing new.
class AnimatedImage : public engine::Cloneable<AnimatedImage> {
public:
    AnimatedImage() = default;
    AnimatedImage(const AnimatedImage& other) : Cloneable(other), sprites(other.sprites), frameRate(other.frameRate) {}

    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    int frameRate = 60;

    int LastSpriteIndex() const { return lastSpriteIndex; }

    void Awake() override;
    void Update() override;

private:
    float time = 0;
    float oneFrameTime = 0;
    int framesCount = 0;
    engine::UiImage* image = nullptr;
    int lastSpriteIndex = -1;
};

}  // namespace game
