/*
 * Starts one named bonus scene, once, after the location is ready and a delay has run out. Update
 * does the waiting and calls Play, which compares the scene name and hands the work to the level
 * controller or the overlay. Prop supplies the models for the cat, chest and portal scenes, set
 * where the camera looks, and PickCharacter fills in the character for the cat and portal scenes
 * before ShowBonus is called.
 */
#include "app/BonusDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFile.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonuses/Drone.h"
#include "game/bonuses/EndPortalBonus.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace app {

void BonusDemo::Update() {
    game::LevelsController* levels = game::Controller::levels;
    // The clock below runs only once the controller reports isInit, so loading time does not use
    // up the delay.
    if (played || !levels || !levels->isInit) return;
    waited += static_cast<float>(engine::Time::DeltaTime());
    if (waited < DELAY) return;
    // Set before the call, so a Play that throws is not tried again in the next frame.
    played = true;
    Play();
}

engine::GameObject* BonusDemo::Prop(const std::string& model) {
    const std::string path = "Models/Blocks/" + model;
    engine::GameObject* prop = GetScene().CreateObject(model);
    auto mesh = std::make_shared<engine::Mesh>(engine::MeshFile::Load(path), path);
    game::MeshController* world = game::Controller::mesh;
    prop->AddComponent<engine::MeshRenderer>(mesh, world ? world->customBlocksMain : nullptr);
    // Without a CameraForwardSmooth to ask, the prop stands at (14, 1, 14).
    glm::vec3 at{14.0f, 1.0f, 14.0f};
    if (engine::Camera* main = game::CameraForwardSmooth::main) {
        if (auto* smooth = main->GetGameObject().GetComponent<game::CameraForwardSmooth>()) at = smooth->target;
    }
    prop->GetTransform().SetPosition(at);
    prop->SetLayer(game::MeshController::BonusChestLayer);
    return prop;
}

void BonusDemo::PlayPortal(game::LevelsController& levels) {
    // The end portal's ring of twelve frames about the place the camera looks at, the last the anchor.
    static constexpr int RING[game::EndPortalBonus::FRAMES][3] = {
        {-1, -2, 90}, {2, -1, 0}, {1, 2, 270}, {-2, 1, 180}, {0, -2, 90}, {2, 0, 0},
        {0, 2, 270},  {-2, 0, 180}, {1, -2, 90}, {2, 1, 0}, {-1, 2, 270}, {-2, -1, 180}};
    std::vector<engine::GameObject*> frames;
    // Prop has already put the frame at the camera's target, so the ring offset is added to that:
    // with a target of (14, 1, 14) the first entry lands on (13, 1, 12), turned 90 degrees. The
    // angle goes with the side of the ring: 90 where dz is -2, 0 where dx is 2.
    for (const auto& [dx, dz, d] : RING) {
        engine::GameObject* frame = Prop("end_portal_frame");
        engine::Transform& t = frame->GetTransform();
        t.SetPosition(t.Position() + glm::vec3(dx, 0, dz));
        t.SetEulerAngles({0, static_cast<float>(d), 0});
        frame->SetLayer(game::MeshController::DefaultLayer);
        frames.push_back(frame);
    }
    // The anchor takes its direction from the last RING entry, 180, and frames.back() is the
    // object of that same entry, so the two match only while frames are pushed in ring order.
    game::BlockInfo anchor;
    anchor.name = "end_portal_frame";
    anchor.parameters.d = RING[game::EndPortalBonus::FRAMES - 1][2];
    PickCharacter(levels, "end_portal");
    levels.PauseForBonus();
    levels.ShowBonus(frames, anchor, *frames.back());
}

void BonusDemo::PickCharacter(game::LevelsController& levels, const std::string& layout) {
    // A character already picked stays. The first candidate with this layout wins, and with no
    // match lastBonusFloorCharacter stays empty.
    if (levels.lastBonusFloorCharacter || !game::Controller::resources) return;
    for (const game::BonusFloorCharacter& candidate : game::Controller::resources->bonusFloorCharacters) {
        if (candidate.layout.layout == layout) {
            levels.lastBonusFloorCharacter = candidate.info;
            return;
        }
    }
}

void BonusDemo::Play() {
    game::LevelsController& levels = *game::Controller::levels;
    game::TutorialController* overlay = game::Controller::tutorial;
    engine::Log::Info("Playing the bonus scene '{}'", scene);
    if (scene == "cat") {
        PickCharacter(levels, "hell_jailed_cat");
        levels.ShowBonus(*Prop("cat_cage"), "cat_cage");
    } else if (scene == "chest" && overlay) {
        // Free, so that its opening and coins can be seen without a video.
        const double reward = 5 * levels.GetBonusReward();
        // reward is worked out once and copied into the callback, so the sum on the label is the
        // sum paid. levels is held by reference and must outlive the callback.
        overlay->ShowChestBonus(Prop("golden_chest"), "golden_chest", [&levels, reward] { levels.AddReward(reward); },
                                [] {}, game::Extensions::ToKMB(reward), true);
    } else if (scene == "character" && overlay && game::Controller::resources) {
        for (const game::BonusFloorCharacter& candidate : game::Controller::resources->bonusFloorCharacters) {
            if (candidate.info->mesh == "cat") continue;
            overlay->ShowNewCharacter(candidate.info, 0);
            break;
        }
    } else if (scene == "portal") {
        PlayPortal(levels);
    } else if (scene == "speed" && overlay) {
        overlay->ShowSpeed([] { engine::Log::Info("The four-times speed was taken"); });
    } else if (scene == "hold" && overlay) {
        overlay->ShowHoldManager([] { engine::Log::Info("The hold manager was taken"); });
    } else if (scene == "boosts") {
        PlayBoosts(levels);
    } else if (scene == "challenge") {
        levels.StartTapChallenge();
    } else if (scene == "smallchest") {
        levels.PromiseSmallChest();
    }
}

// The timed boosts without their timers: the four-times speed runs with its button counting down,
// the hold manager's button is offered and the drone flies in.
void BonusDemo::PlayBoosts(game::LevelsController& levels) {
    levels.speedFeature.Enable();
    if (game::Controller::ui) game::Controller::ui->ShowHoldManagerButton();
    if (levels.drone) levels.drone->Show();
}

}  // namespace app
