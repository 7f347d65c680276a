/*
 * Moves the drone by smoothing towards a target that is redrawn at random times, with LateUpdate
 * driving flight and lights. Show activates the object and Recalculate then sets its position and
 * first target, while OnEnable resets the flight state. FlyAway reuses the wander timers as the
 * departure's countdown, and Fly deactivates the object when that runs out. The flags isFly and
 * isFlyAway tell held, wandering and leaving apart.
 */
#include "game/bonuses/Drone.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
float DroneY() {
    return Controller::mesh ? Controller::mesh->droneY : 12.0f;
}
}  // namespace

void Drone::Show() {
    if (GetGameObject().ActiveSelf()) return;
    GetGameObject().SetActive(true);
    Recalculate();
}

void Drone::Recalculate() {
    if (engine::Camera* camera = CameraForwardSmooth::main) {
        glm::vec3 eye = camera->GetTransform().Position();
        GetTransform().SetPosition({eye.x, DroneY(), eye.z});
    }
    GetNewPoint();
}

glm::vec3 Drone::GetRandomPoint() {
    glm::vec3 point(0.0f, DroneY(), 0.0f);
    if (engine::Camera* camera = CameraForwardSmooth::main) {
        glm::ivec2 size = camera->TargetSize();
        // half is a share of the viewport, so it is scaled to pixels first. From height 30 down to
        // 12 with direction.y = -0.9, along comes to 18 / 0.9 = 20.
        engine::Ray ray = camera->ScreenPointToRay(half * glm::vec2(size));
        // A ray that runs level never meets the drone's height: the point stays below the camera.
        float along =
            std::abs(ray.direction.y) > 1e-6f ? (ray.origin.y - DroneY()) / std::abs(ray.direction.y) : 0.0f;
        point = ray.origin + ray.direction * along;
    }
    // Two statements fix the order of the draws; as arguments of one call the language leaves it
    // open, and a seeded flight could differ.
    float rx = random.Range(-WANDER, WANDER);
    float rz = random.Range(-WANDER, WANDER);
    return point + glm::vec3(rx, 0.0f, rz);
}

void Drone::GetNewPoint() {
    target = GetRandomPoint();
    timeToNewPoint = random.Range(0.2f, 5.0f);
}

void Drone::FlyAway(bool canClick) {
    isFly = true;
    // Set before the early return, so a tap on a drone already leaving still makes it untappable;
    // passing true does not restore a lost readiness.
    IsReady = IsReady && canClick;
    if (isFlyAway) return;
    isFlyAway = true;
    // Both timers cover the whole departure, so no new point or heading is drawn until Fly
    // switches the object off.
    timeToNewPoint = LEAVE_TIME;
    timeToNewRotation = LEAVE_TIME;
    droneSpeed = LEAVE_SPEED;
    glm::vec3 position = GetTransform().Position();
    glm::vec3 eye =
        CameraForwardSmooth::main ? CameraForwardSmooth::main->GetTransform().Position() : position;
    // Fifty times the offset to the camera, height kept: from x = 2 with the camera at x = 5 the
    // target is 2 + 50 * 3 = 152.
    target = position + glm::vec3(50.0f * (eye.x - position.x), 0.0f, 50.0f * (eye.z - position.z));
    FadeHum(0.0f, LEAVE_TIME);
    if (Controller::levels) Controller::levels->droneFeature.StartNextTime(this);
}

void Drone::OnEnable() {
    IsReady = true;
    isFlyAway = false;
    isFly = true;
    if (droneLights) droneLights->SetActive(true);
    droneSpeed = FLY_SPEED;
    FadeHum(1.0f, 2.0f);
    timeToShow = -1;
    if (Controller::mesh) Controller::mesh->clickable.push_back(&GetGameObject());
}

void Drone::OnDisable() {
    if (droneLights) droneLights->SetActive(false);
    if (Controller::ui) Controller::ui->DroneLights({});
    if (Controller::mesh) std::erase(Controller::mesh->clickable, &GetGameObject());
}

void Drone::FadeHum(float volume, float duration) {
    if (!audio) return;
    if (volume > 0 && !audio->IsPlaying()) audio->Play();
    // The running fade is stopped first, or two tweens would write the same volume.
    Extensions::Stop(&humTween);
    engine::AudioSource* source = audio;
    humTween = engine::Tween::To<float>([source] { return source->Volume(); },
                                        [source](const float& v) { source->SetVolume(v); }, volume, duration)
                   .SetTarget(&GetGameObject());
}

void Drone::LateUpdate() {
    float deltaTime = engine::Time::DeltaTime();
    if (isFly) Fly(deltaTime);
    Flicker(deltaTime);
}

void Drone::Fly(float deltaTime) {
    timeToNewPoint -= deltaTime;
    if (timeToNewPoint < 0) {
        if (isFlyAway) {
            GetGameObject().SetActive(false);  // out of sight: it vanishes
            return;
        }
        GetNewPoint();
    }
    timeToNewRotation -= deltaTime;
    if (timeToNewRotation < 0) {
        float heading = random.Range(-180.0f, 180.0f);
        targetRotation = engine::Rotation::FromEuler(0.0f, heading, 0.0f);
        float current = engine::Rotation::ToEuler(GetTransform().Rotation()).y;
        // DeltaAngle takes the short way round: from 170 to -170 is 20 degrees, which gives 4.
        rotationSpeed = std::abs(engine::Mathf::DeltaAngle(current, heading)) / 5.0f;
        timeToNewRotation = random.Range(1.0f, 5.0f);
    }
    if (timeToShow > 0) {
        timeToShow -= deltaTime;
        if (timeToShow <= 0) FlyAway(true);
    }
    engine::Transform& transform = GetTransform();
    // droneSpeed scales the smoothing time, so a larger value follows more gently: at 1/60 s a
    // frame, 50 gives about 0.83 s.
    transform.SetPosition(engine::Mathf::SmoothDamp(transform.Position(), target, velocity,
                                                    deltaTime * droneSpeed, INFINITY, deltaTime));
    transform.SetRotation(Extensions::SmoothDamp(transform.Rotation(), targetRotation, rotationVelocity,
                                                 deltaTime * rotationSpeed));
    glm::vec3 offset = target - transform.Position();
    // The squared distance is compared, so the hover starts within about 1.41 units; the check on
    // timeToShow keeps a running hover from starting over.
    if (glm::dot(offset, offset) < 2.0f && !isFlyAway && timeToShow < 0) timeToShow = HOVER_TIME;
}

// The front lights flicker; the back lights blink on for 0.05 s after every 1.5 s off.
void Drone::Flicker(float deltaTime) {
    UIController* ui = Controller::ui;
    if (!ui) return;
    ui->DroneLights(propellers);
    std::vector<engine::GameObject*> lights = ui->DroneLightSprites();
    // Indices 0 and 1 are the front lights, 2 and 3 the back ones, so four are needed.
    if (lights.size() < 4) return;
    for (int i = 0; i < 2; ++i) lights[i]->GetTransform().SetLocalScale(glm::vec3(random.Range(0.5f, 1.0f)));
    timeToBackLight -= deltaTime;
    if (timeToBackLight < 0 && !lights[2]->ActiveSelf()) {
        lights[2]->SetActive(true);
        lights[3]->SetActive(true);
    }
    if (timeToBackLight < -0.05f) {
        lights[2]->SetActive(false);
        lights[3]->SetActive(false);
        timeToBackLight = 1.5f;
    }
}

}  // namespace game
