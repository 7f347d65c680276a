/*
 * Plays a tap-driven scene on the live building: the main camera flies above the anchor, each tap
 * fills one frame, and a full ring opens the portal and presents a character. Execute drives the
 * whole run; FlyOver, OpenPortal and FlyBack are its stages, and placed and total are the counter
 * they advance. Objects shown during the scene are moved to the camera's layer with their old
 * layers recorded, and Execute puts these back once the overlay has hidden. The camera's pose and
 * field of view are saved first and restored by the flight back, so the orbit camera stays in
 * manual mode until that flight is over.
 */
#include "game/bonuses/EndPortalBonus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/foundation/BlockInfo.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/Bounce.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/ui/TutorialController.h"

namespace game {

// The two corrections add up and the result is not wrapped: d 90 with xs 1 and zs 1 gives -90,
// with xs -1 and zs 0 gives 270, and with xs 1 and zs 0 stays 90.
float EndPortalBonus::PortalRotation(const BlockType& parameters) {
    float r = static_cast<float>(parameters.d);
    if (parameters.xs == 1) r -= 180.0f;
    if (parameters.zs == 0) r += 180.0f;
    return r;
}

// May return null when the main camera has no such component, so the caller checks before using
// it.
CameraForwardSmooth* EndPortalBonus::OrbitCamera() {
    if (cameraSmooth) return cameraSmooth;
    engine::Camera* main = MainCamera();
    return main ? main->GetGameObject().GetComponent<CameraForwardSmooth>() : nullptr;
}

engine::Routine EndPortalBonus::FlyOver(const engine::GameObject& anchor, float r) {
    engine::Camera* main = MainCamera();
    engine::Transform& t = main->GetTransform();
    const glm::vec3 a = anchor.GetTransform().Position();
    const glm::vec3 p = t.Position();
    // Dividing the forward vector by its vertical part makes one step change the height by one.
    // Looking down with f.y -0.5 from 10 above the anchor, the vector is doubled and taken 10
    // times, which ends on the anchor's level. A nearly level view has no usable crossing point,
    // so the look starts at the anchor itself.
    const glm::vec3 f = t.Forward();
    // Where the line of sight meets the anchor's level: the look glides from there onto the anchor.
    const glm::vec3 s = std::fabs(f.y) > 1e-4f ? p + f / std::fabs(f.y) * (p.y - a.y) : a;
    const float roll0 = t.LocalEulerAngles().z;
    engine::Tween::Move(t, a + glm::vec3(0, CAMERA_HEIGHT, 0), FLIGHT_TIME);
    engine::Tween::To(&main->fieldOfView, FIELD_OF_VIEW, FLIGHT_TIME).SetTarget(&main->GetGameObject());
    // Lives in the coroutine's frame and is written by the tween through its address, so the wait
    // at the end must outlast the tween.
    float progress = 0.0f;
    engine::Tween look = engine::Tween::To(&progress, 1.0f, FLIGHT_TIME).OnUpdate([&t, &progress, s, a, roll0, r] {
        t.LookAt(s + (a - s) * progress);
        const glm::vec3 e = t.LocalEulerAngles();
        // LookAt sets the orientation anew on each update, so the roll is written after it,
        // blending from the starting roll to the yaw minus r.
        t.SetLocalEulerAngles({e.x, e.y, engine::Mathf::LerpAngle(roll0, e.y - r, progress)});
    });
    co_await engine::WaitForCompletion(look);
}

// Starts three tweens of equal length and does not wait, so the caller can hide the overlay during
// the flight and await the returned turn afterwards.
engine::Tween EndPortalBonus::FlyBack(glm::vec3 position, glm::quat rotation, float fieldOfView) {
    engine::Camera* main = MainCamera();
    engine::Transform& t = main->GetTransform();
    engine::Tween::Move(t, position, FLIGHT_TIME);
    engine::Tween::To(&main->fieldOfView, fieldOfView, FLIGHT_TIME).SetTarget(&main->GetGameObject());
    return engine::Tween::To<glm::quat>([&t] { return t.Rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); },
                                        rotation, FLIGHT_TIME)
        .SetTarget(&main->GetGameObject());
}

void EndPortalBonus::RefreshCounter() {
    if (ui->characterNameText) {
        ui->characterNameText->SetText(lang()["parts"] + " " + std::to_string(placed) + "/" + std::to_string(total));
    }
}

// Without a prefab no eye appears, but the caller has counted it already, so the scene can still
// be completed.
void EndPortalBonus::SetEye(engine::GameObject& frame) {
    if (!eyePrefab) return;
    engine::GameObject* eye = GetScene().Instantiate(*eyePrefab, nullptr);
    eye->GetTransform().SetPosition(frame.GetTransform().Position());
    eye->GetTransform().SetRotation(frame.GetTransform().Rotation());
    eye->GetTransform().SetLocalScale(glm::vec3(1.0f));
    eye->SetActive(true);
    if (Bounce* bounce = eye->GetComponent<Bounce>()) bounce->Fall(false, 0.0f, false);
    added.emplace_back(eye, PutIntoCameraLayer(*eye));
}

engine::Routine EndPortalBonus::OpenPortal(const std::vector<engine::GameObject*>& frames, engine::GameObject& anchor,
                                           const CharacterInfo& character, int level) {
    if (voidPrefab) {
        // The portal's surface fills the middle of the ring of frames, and stays in the building.
        glm::vec3 middle(0.0f);
        for (engine::GameObject* frame : frames) middle += frame->GetTransform().Position();
        // The list is not empty here: the portal opens only after at least one frame has received
        // its eye.
        middle /= static_cast<float>(frames.size());
        engine::GameObject* surface = GetScene().Instantiate(*voidPrefab, &anchor);
        surface->GetTransform().SetPosition(middle);
        // The identity rotation is set after parenting to the anchor, so the surface does not take
        // over the anchor's turn.
        surface->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        surface->SetActive(true);
        added.emplace_back(surface, PutIntoCameraLayer(*surface));
    }
    engine::GameObject* figure = npcPrefab ? MakeFigure(*npcPrefab, NpcType::HUMAN, PORTAL_SKIN) : nullptr;
    Flash();
    co_await PresentFigure(figure, character, level, true);
}

engine::Routine EndPortalBonus::Execute(std::vector<engine::GameObject*> frames, const BlockInfo& blockInfo,
                                        engine::GameObject* anchor, std::shared_ptr<const CharacterInfo> character,
                                        int level, std::function<void(bool)> end) {
    // Copied before the first suspension, since the caller's object behind the reference may be
    // gone when the coroutine resumes.
    const BlockInfo info = blockInfo;
    // Entries past the twelfth are dropped from the end; the flight is unaffected because the
    // anchor is a separate parameter.
    if (frames.size() > FRAMES) frames.resize(FRAMES);
    ui->Initialize(false);
    ui->FadeIn();
    engine::Camera* main = MainCamera();
    const glm::vec3 savedPosition = main->GetTransform().Position();
    const glm::quat savedRotation = main->GetTransform().Rotation();
    const float savedFov = main->fieldOfView;
    ForwardMainCamera();
    std::vector<int> frameLayers;
    // Kept in the same order as frames, since the layers are restored by index.
    for (engine::GameObject* frame : frames) frameLayers.push_back(PutIntoCameraLayer(*frame));
    CameraForwardSmooth* orbit = OrbitCamera();
    // Set before the flight begins, and cleared only when the camera is back in its saved place.
    if (orbit) orbit->manual = true;
    co_await engine::NextFrame();

    co_await FlyOver(*anchor, PortalRotation(info.parameters));

    engine::Text* title = ui->newCharacterText;
    engine::Text* nameLine = ui->characterNameText;
    for (engine::Text* part : {title, nameLine}) {
        if (!part) continue;
        part->GetGameObject().SetActive(true);
        part->alpha = 0;
        UiShortcuts::DOFade(*part, 1.0f, 0.3f);
    }
    if (title) title->SetText(lang()["open_portal"]);
    placed = 0;
    total = std::min<int>(FRAMES, static_cast<int>(frames.size()));
    // Entries from an earlier run must go, or their layers would be set again at the end of this
    // one.
    added.clear();
    RefreshCounter();
    bool opened = false;
    bool isConfirmed = false;
    auto fadeTexts = [title, nameLine] {
        for (engine::Text* part : {title, nameLine}) {
            if (part) UiShortcuts::DOFade(*part, 0.0f, 0.3f);
        }
    };
    // With 12 frames, taps set eyes 1 to 11 and the offer follows the eleventh. A confirmed offer
    // sets the twelfth on the next frame without a tap; a declined one leaves the loop with opened
    // false. A single frame opens the portal on the first tap without an offer, and with no frames
    // the loop is skipped.
    while (total > 0) {
        if ((placed < total && engine::Input::GetMouseButtonDown(0)) || isConfirmed) {
            ++placed;
            RefreshCounter();
            SetEye(*frames[placed - 1]);
            if (placed == total) {
                fadeTexts();
                co_await engine::WaitForSeconds(0.5f);
                opened = true;
                break;
            }
            if (placed == total - 1) {
                co_await ui->ShowButtons({0, -300}, AdPlacement::BONUS_LEVEL, lang()["get_last"]);
                isConfirmed = ui->IsConfirmed;
                if (!isConfirmed) {
                    fadeTexts();
                    break;
                }
            }
        }
        // One pass per frame keeps a single press from filling several frames.
        co_await engine::NextFrame();
    }
    if (opened) co_await OpenPortal(frames, *anchor, *character, level);

    engine::Tween turn = FlyBack(savedPosition, savedRotation, savedFov);
    ui->FadeOut(true);
    co_await ui->WaitForHiding();
    // Layers go back only after the overlay has hidden, and before the main camera stops being
    // forwarded.
    for (size_t i = 0; i < frames.size(); ++i) frames[i]->SetLayer(frameLayers[i]);
    for (auto& [object, objectLayer] : added) object->SetLayer(objectLayer);
    StopForwardMainCamera();
    co_await engine::WaitForCompletion(turn);
    if (title) title->GetGameObject().SetActive(false);
    if (nameLine) nameLine->GetGameObject().SetActive(false);
    // The card was shown only if the portal opened.
    if (opened) CardOff();
    if (orbit) orbit->manual = false;
    EndBonusFloor(character->name, opened, false, level + 1, [&end, opened] {
        if (end) end(opened);
    });
}

}  // namespace game
