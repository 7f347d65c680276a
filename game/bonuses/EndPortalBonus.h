#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/bonuses/BaseBonus.h"

namespace game {

class CameraForwardSmooth;
struct BlockInfo;
struct BlockType;
struct CharacterInfo;

// The end portal of a bonus floor: the camera flies up over the floor's last frame and looks
// straight down; each tap drops an eye into the next frame, the last eye is offered for a video.
// With every eye set the portal opens and the floor's character rises out of it with its card;
// declined, the camera flies back and the eyes set stay in their frames.
class EndPortalBonus : public BaseBonus {
public:
    static constexpr int FRAMES = 12;
    static constexpr float CAMERA_HEIGHT = 25.0f;
    static constexpr float FIELD_OF_VIEW = 40.0f;
    static constexpr float FLIGHT_TIME = 1.0f;
    static constexpr const char* PORTAL_SKIN = "fingerman";  // the figure that steps out of the portal

    // Scene settings.
    CameraForwardSmooth* cameraSmooth = nullptr;  // the orbit camera; the main camera's when unset
    engine::GameObject* eyePrefab = nullptr;      // an eye that drops into a frame (a Bounce on it)
    engine::GameObject* voidPrefab = nullptr;     // the open portal's surface, put amid the frames
    engine::GameObject* npcPrefab = nullptr;      // the figure that rises; its Npc is taken off

    // The floor's turn of the portal in degrees: its rotation, half a turn more when mirrored
    // along x, half a turn less when not along z.
    static float PortalRotation(const BlockType& parameters);

    // frames: the floor's frames that landed, the anchor last (at most twelve are used). level:
    // the player's level of the character, 0 when new. end(true) when the portal was opened and
    // the character taken, end(false) when the last eye was declined.
    engine::Routine Execute(std::vector<engine::GameObject*> frames, const BlockInfo& info, engine::GameObject* anchor,
                            std::shared_ptr<const CharacterInfo> character, int level, std::function<void(bool)> end);

    // Eyes set in this run so far, and how many the portal needs.
    int Placed() const { return placed; }
    int Total() const { return total; }

private:
    CameraForwardSmooth* OrbitCamera();
    engine::Routine FlyOver(const engine::GameObject& anchor, float r);
    // Starts the flight back to the camera's place; returns its turn, the last to end.
    engine::Tween FlyBack(glm::vec3 position, glm::quat rotation, float fieldOfView);
    void SetEye(engine::GameObject& frame);
    void RefreshCounter();
    engine::Routine OpenPortal(const std::vector<engine::GameObject*>& frames, engine::GameObject& anchor,
                               const CharacterInfo& character, int level);

    int placed = 0;
    int total = 0;
    // What the scene put into the building (the eyes, the portal's surface), each with its layer.
    std::vector<std::pair<engine::GameObject*, int>> added;
};

}  // namespace game
