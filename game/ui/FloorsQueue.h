#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
struct Sprite;
class UiImage;
}  // namespace engine

namespace game {

class FlyingImage;

// The build-queue strip: the pictures of the floors waiting in the build queue in six slots (five
// for the queue, one for an odd floor put in front of a full queue), with the picture of the floor
// being built. A queued floor's picture flies in from the button that was tapped; when the next
// floor starts, the first picture flies to the current-floor ring and the others slide left. Free
// slots show a small silhouette that grows when its slot fills.
class FloorsQueue : public engine::Component {
public:
    static constexpr int COUNT = 6;
    static constexpr glm::vec2 UP{0.0f, 1.0f};
    static constexpr glm::vec2 IMAGE_SIZE{70.0f, 70.0f};
    static constexpr glm::vec2 SILHOUETTE_SIZE{84.0f, 84.0f};
    static constexpr float SMALL_SCALE = 0.5f;
    static constexpr float GROW_TIME = 0.5f;

    // Set by the scene.
    std::shared_ptr<const engine::Sprite> floorPreviewSilhouette;
    engine::UiImage* currentFloorIcon = nullptr;

    // A picture into the first free slot, flying from `from` when animated.
    void Add(std::shared_ptr<const engine::Sprite> sprite, const engine::UiImage* from, bool isAnim = true);
    // A picture into slot 0; the others move one slot to the right.
    void AddFirst(std::shared_ptr<const engine::Sprite> sprite);
    // Sends slot 0's picture to the current floor; the others move one slot to the left.
    void RemoveFirst();
    void UpdateCurrentFloorIcon(std::shared_ptr<const engine::Sprite> icon);
    void UpdateCurrentFloorColor(engine::Color color);
    // Where leaving pictures fly to: the current-floor ring's screen point.
    void SetEndWorldPosition(glm::vec3 position) { end = glm::vec2(position); }
    void Reset();

    int Size() const { return size; }
    FlyingImage* At(int slot) const { return images[static_cast<size_t>(slot)]; }
    engine::UiImage* Silhouette(int slot) const { return silhouettes[static_cast<size_t>(slot)]; }
    // The screen point of a slot's centre.
    glm::vec2 SlotPosition(int slot) const;

    void Start() override;

private:
    void BuildSilhouettes();
    FlyingImage* TakePicture();
    void Grow(int slot, bool animated);
    void Shrink(int slot);

    std::array<FlyingImage*, COUNT> images{};
    std::array<engine::UiImage*, COUNT> silhouettes{};
    int size = 0;
    glm::vec2 end{0.0f};
    std::vector<FlyingImage*> pool;
};

}  // namespace game
