/*
 * Assembles the drone from its block models, gives it a looping hum and hands it to the level
 * controller, leaving it inactive. It also puts itself in front of the world's tap handler, so
 * that a tap on a ready drone goes to the level controller while other targets go to the handler
 * that was there before. The controllers must exist before Build runs.
 */
#include "app/DroneScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFile.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonuses/Drone.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/scene/Rotator.h"
#include "game/scene/SoundController.h"
#include "game/scene/SoundEffects.h"

namespace app {

namespace {

constexpr float DRONE_SCALE = 3.0f;
constexpr float PROPELLER_SPEED = 1440.0f;  // degrees per second
constexpr float CELL = 1.0f / 16.0f;        // the block models' unit

// The hum's own source: it plays for as long as the drone is out, so it stays out of the pool.
class DroneHum : public engine::Component {
public:
    // Owns the sound source. The drone and the sound effects hold plain pointers to it, which are
    // good only as long as this component lives.
    std::unique_ptr<engine::AudioSource> source;
};

engine::GameObject* Part(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         const std::shared_ptr<engine::Material>& blocks) {
    engine::GameObject* part = scene.CreateObject(name, parent);
    // The name serves twice, as the object's name and as the model's file name, so it must match a
    // file in that folder.
    const std::string path = "Models/Blocks/" + name;
    auto* renderer = part->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::MeshFile::Load(path), path), blocks);
    renderer->castShadows = false;
    return part;
}

void AddHum(game::Drone& drone) {
    engine::AudioDevice* device = engine::AudioDevice::Current();
    // Without an audio device or the clip the drone is still built, only without a hum.
    if (!device) return;
    std::shared_ptr<engine::AudioClip> clip = device->LoadClipResourceOrSkip("Sounds/drone");
    if (!clip) return;
    auto* hum = drone.GetGameObject().AddComponent<DroneHum>();
    hum->source = device->CreateSource();
    hum->source->SetClip(clip);
    hum->source->SetLoop(true);
    // Starts silent; the source is neither played nor turned up here, but only handed over through
    // the pointers below.
    hum->source->SetVolume(0.0f);
    drone.audio = hum->source.get();
    if (auto* sound = dynamic_cast<game::SoundEffects*>(game::Controller::sound)) sound->drone = drone.audio;
}

// A tap on a ready drone pays through the level controller; a drone that is not ready lets the
// tap go on to the next target.
void AnswerTaps(game::MeshController& world, game::LevelsController& levels) {
    // The earlier handler is copied before it is replaced, so the new one can still call it.
    // `levels` is held by reference and has to outlive the handler.
    auto before = world.onTapTarget;
    world.onTapTarget = [before, &levels](engine::GameObject& object, game::TapTargetKind kind) {
        // An empty earlier handler counts as a tap nobody took.
        if (kind != game::TapTargetKind::DRONE) return before && before(object, kind);
        auto* drone = object.GetComponent<game::Drone>();
        if (!drone || !drone->IsReady) return false;
        if (game::Controller::sound) game::Controller::sound->PlayDroneTap();
        levels.ShowDrone(object, "drone");
        return true;
    };
}

}  // namespace

void DroneScene::Build(engine::Scene& scene, game::LevelsController& levels) {
    game::MeshController* world = game::Controller::mesh;
    // Without the mesh controller there are no block materials and no tap handler to extend, so
    // nothing is built and levels.drone stays as it was.
    if (!world) return;
    engine::GameObject* object = scene.CreateObject("Drone");
    object->SetActive(false);
    object->GetTransform().SetLocalScale(glm::vec3(DRONE_SCALE));
    Part(scene, "drone_body", object, world->customBlocksMain);
    auto* drone = object->AddComponent<game::Drone>();
    const glm::vec3 places[] = {{10, 3.5f, 0}, {-10, 3.5f, 0}, {0, 3.5f, 10}, {0, 3.5f, -10}};
    for (const glm::vec3& place : places) {
        engine::GameObject* propeller = Part(scene, "drone_propeller", object, world->customBlocksMain);
        // The places are in model units: 10 becomes 10/16 = 0.625 and 3.5 becomes 0.21875, before
        // the parent's scale of 3 applies.
        propeller->GetTransform().SetLocalPosition(place * CELL);
        propeller->AddComponent<game::Rotator>()->speed = PROPELLER_SPEED;
        drone->propellers.push_back(propeller);
    }
    drone->droneLights = Part(scene, "drone_lights", object, world->customBlocksMain);
    // Has to follow the last Part call, because only children already attached get the layer.
    object->SetLayerRecursively(game::MeshController::DroneLayer);
    AddHum(*drone);
    levels.drone = drone;
    AnswerTaps(*world, levels);
}

}  // namespace app
