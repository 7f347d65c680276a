/*
 * Turns accumulated frame time into a sprite index and writes the image only when that index
 * changes.
 */
#include "game/ui/AnimatedImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"

namespace game {

void AnimatedImage::Awake() {
    framesCount = static_cast<int>(sprites.size());
    oneFrameTime = frameRate > 0 ? 1.0f / static_cast<float>(frameRate) : 0.0f;
    image = GetComponent<engine::UiImage>();
}

void AnimatedImage::Update() {
    if (framesCount == 0 || oneFrameTime <= 0) return;
    int index = static_cast<int>(time / oneFrameTime);
    if (index >= framesCount) {
        // Whole loops are taken off and the remainder kept: with 4 frames of 0.1 s, a time of 0.95
        // gives index 9, loses two loops (0.8) and goes on from 0.15 at index 1.
        time -= oneFrameTime * static_cast<float>(framesCount) * static_cast<float>(index / framesCount);
        index %= framesCount;
    }
    if (index != lastSpriteIndex) {
        if (image) image->sprite = sprites[static_cast<size_t>(index)];
        lastSpriteIndex = index;
    }
    time += engine::Time::DeltaTime();
}

}  // namespace game
