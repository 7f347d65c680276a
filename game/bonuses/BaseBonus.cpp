/*
 * Supplies the staging that bonus scenes share: an overlay camera matched to the main one, props
 * flown in front of it, and the card, ribbon, backdrop and flash of the tutorial interface. Start
 * copies the interface's pointers and the overlay camera's own projection settings, which
 * EndBonusFloor puts back. OpenPropStage makes a container and aligns the cameras, Lift carries a
 * prop into a container, and ReturnTo flies it back to a Placement. OpenPropStage and
 * EndBonusFloor need Start to have found an interface.
 */
#include "game/bonuses/BaseBonus.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/construction/Sequence.h"
#include "game/core/LevelsController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/FloorSettings.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/LightController.h"
#include "game/services/Analytics.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// The rank badge's colour, from common to legendary.
engine::Color RankColor(int rank) {
    static const engine::Color COLORS[] = {{0.62f, 0.66f, 0.70f, 1}, {0.35f, 0.72f, 0.35f, 1}, {0.30f, 0.55f, 0.95f, 1},
                                           {0.68f, 0.38f, 0.90f, 1}, {0.98f, 0.70f, 0.15f, 1}};
    constexpr int COUNT = sizeof(COLORS) / sizeof(COLORS[0]);
    // Ranks outside the table take its nearest end: -1 gives the first colour, 7 the fifth.
    return COLORS[rank < 0 ? 0 : (rank >= COUNT ? COUNT - 1 : rank)];
}
}  // namespace

// Controller::localization must be set before a text is asked for, as it is dereferenced here.
const Localization& BaseBonus::lang() { return *Controller::localization; }

void BaseBonus::Start() {
    ui = Controller::tutorial;
    if (!ui) return;
    rays = ui->rays;
    ribbonText = ui->ribbonText;
    ribbon = ui->ribbon;
    coinText = ui->coinText;
    topText = ui->topText;
    goldenBack = ui->goldenBack;
    camera = ui->camera;
    container = ui->container;
    canvas = ui->canvas;
    // PutIntoCameraLayer and Isolate move props to this layer.
    layer = engine::LayerTable::Main().NameToLayer("Teacher");
    if (camera) {
        // Kept before the first sync, because SyncCameras switches the camera to perspective and
        // SyncFullCameras overwrites its field of view.
        wasOrthographic = camera->orthographic;
        overlayFov = camera->fieldOfView;
    }
}

engine::Camera* BaseBonus::MainCamera() {
    // The result may be null when neither camera exists, so callers test it.
    return CameraForwardSmooth::main ? CameraForwardSmooth::main : engine::Camera::Main();
}

void BaseBonus::SyncCameras() {
    engine::Camera* main = MainCamera();
    if (!camera || !main) return;
    // The field of view is left alone here. ReturnTo relies on that: TransformTo then eases it
    // towards the main camera's instead of jumping.
    camera->orthographic = false;
    camera->GetTransform().SetPosition(main->GetTransform().Position());
    camera->GetTransform().SetRotation(main->GetTransform().Rotation());
}

void BaseBonus::SyncFullCameras() {
    SyncCameras();
    if (camera && MainCamera()) camera->fieldOfView = MainCamera()->fieldOfView;
}

void BaseBonus::RestoreOverlayCamera() {
    if (!camera) return;
    // Only the projection and the field of view come back; position and rotation stay where the
    // last sync or TransformTo left them.
    camera->orthographic = wasOrthographic;
    camera->fieldOfView = overlayFov;
}

// FollowMainCamera has no end of its own, so the handle is kept for StopForwardMainCamera.
void BaseBonus::ForwardMainCamera() { cameraCoroutine = StartRoutine(FollowMainCamera()); }

void BaseBonus::StopForwardMainCamera() {
    cameraCoroutine.Stop();
    cameraCoroutine = {};
}

engine::Routine BaseBonus::FollowMainCamera() {
    while (true) {
        SyncFullCameras();
        co_await engine::NextFrame();
    }
}

int BaseBonus::PutIntoCameraLayer(engine::GameObject& g) const {
    // The earlier layer is returned so that the caller can put it back later.
    int before = g.Layer();
    g.SetLayer(layer);
    return before;
}

std::vector<engine::GameObject*> BaseBonus::Isolate(engine::GameObject& g) const {
    // The list is also the queue of a breadth-first walk: children are appended while the index
    // advances. An index is used because push_back may move the storage and break iterators. The
    // earlier layers are not recorded, so the caller must know which one to hand to SetLayer
    // afterwards.
    std::vector<engine::GameObject*> objects{&g};
    for (size_t i = 0; i < objects.size(); ++i) {
        for (engine::GameObject* child : objects[i]->Children()) objects.push_back(child);
    }
    SetLayer(objects, layer);
    return objects;
}

void BaseBonus::SetLayer(const std::vector<engine::GameObject*>& objects, int restoreLayer) {
    for (engine::GameObject* object : objects) object->SetLayer(restoreLayer);
}

void BaseBonus::SetShadows(engine::GameObject& o, bool enable) {
    for (engine::MeshRenderer* renderer : o.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->receiveShadows = enable;
        renderer->castShadows = enable;
    }
}

engine::GameObject* BaseBonus::MakeSceneContainer(const char* name, glm::vec3 euler) {
    // The container turns the props relative to the overlay camera's view, as a canvas drawn in the
    // camera's space would; its offset in canvas units is a pixel's fraction of a world unit.
    engine::GameObject* parent = camera ? &camera->GetGameObject() : canvas;
    engine::GameObject* made = GetScene().CreateObject(name, parent);
    // The container stands exactly on its parent with no scaling of its own, so only the angles
    // set next tell them apart.
    made->GetTransform().SetLocal(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
    made->GetTransform().SetLocalEulerAngles(euler);
    return made;
}

BaseBonus::Placement BaseBonus::PlacementOf(const engine::Transform& t) {
    // Position and rotation are in the world, but the scale is local, while TransformTo takes it
    // as a world scale. The two agree only under an unscaled parent, so take the placement before
    // Lift changes the parent.
    return {t.Position(), t.Rotation(), t.LocalScale()};
}

engine::GameObject* BaseBonus::OpenPropStage(glm::vec3 euler) {
    ui->Initialize(false);
    ui->FadeIn();
    if (Controller::light) Controller::light->DialogOn();
    engine::GameObject* parent = MakeSceneContainer("ChestParent", euler);
    // With an overlay camera the container is its child, so it moves along when the camera is
    // aligned here.
    SyncFullCameras();
    return parent;
}

// The placement is taken by value and so survives the routine's pauses; t is a reference and must
// outlive the flight.
engine::Routine BaseBonus::ReturnTo(engine::Transform& t, Placement placement) {
    SyncCameras();
    co_await TransformTo(t, placement.position, placement.rotation, placement.scale, RETURN_TIME);
}

engine::Routine BaseBonus::Lift(engine::GameObject& prop, engine::GameObject& parent, glm::vec2 v, float d) {
    engine::Transform& t = prop.GetTransform();
    // The sign is read before SetParent, which may rewrite the local scale. A prop mirrored on x
    // ends turned 180 degrees about y, others at 0.
    const float s = t.LocalScale().x < 0 ? -1.0f : 1.0f;
    prop.SetParent(&parent, true);
    glm::vec3 target = t.Position();
    if (camera) {
        glm::ivec2 screen = engine::Camera::ScreenSize();
        // v is a share of the screen: (0.5, 0.5) on 1080 by 1920 is the pixel (540, 960). Without
        // an overlay camera the target stays the prop's own position, and it only turns.
        engine::Ray ray = camera->ScreenPointToRay(v * glm::vec2(screen));
        target = ray.GetPoint(d);
    }
    engine::Tween::Move(t, target, LIFT_TIME);
    glm::vec3 facing = s < 0 ? glm::vec3(0, 180, 0) : glm::vec3(0.0f);
    // Both tweens last LIFT_TIME, so waiting for the rotation covers the move as well.
    co_await engine::WaitForCompletion(engine::Tween::RotateLocal(t, facing, LIFT_TIME));
}

engine::Routine BaseBonus::TransformTo(engine::Transform& t, glm::vec3 position, glm::quat rotation, glm::vec3 scale,
                                       float time) {
    // The three overloads chain: this one starts the rotation, the next starts the move, and the
    // last scales the prop and moves the camera frame by frame. Only that last one is awaited; the
    // two tweens run beside it for the same time.
    engine::GameObject* target = &t.GetGameObject();
    engine::Tween::To<glm::quat>([&t] { return t.Rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); },
                                 rotation, time)
        .SetTarget(target);
    co_await TransformTo(t, position, scale, time);
}

engine::Routine BaseBonus::TransformTo(engine::Transform& t, glm::vec3 position, glm::vec3 scale, float time) {
    engine::Tween::Move(t, position, time);
    co_await TransformTo(t, scale, time);
}

engine::Routine BaseBonus::TransformTo(engine::Transform& t, glm::vec3 scale, float time) {
    const glm::vec3 s0 = t.LocalScale();
    // The scale asked for is the prop's world scale; its parent on the overlay may be scaled.
    const engine::Transform* parent = t.Parent();
    // Only x is read, so the parent is taken to be evenly scaled, and not by zero. A wanted scale
    // of 2 under a parent scaled by 4 becomes a local scale of 0.5.
    const float canvasScale = parent ? parent->LossyScale().x : 1.0f;
    float elapsed = 0;
    engine::Camera* main = MainCamera();
    // With a time of zero or less the loop does not run, and neither scale nor camera changes.
    while (elapsed < time) {
        elapsed += static_cast<float>(engine::Time::DeltaTime());
        // The last step is held at exactly 1, so a long frame cannot carry the scale past its
        // target.
        const float k = elapsed < time ? elapsed / time : 1.0f;
        if (camera && main) {
            engine::Transform& c = camera->GetTransform();
            engine::Transform& m = main->GetTransform();
            // Each step starts from where the camera is now, so it closes in faster than linearly
            // and stands exactly on the main camera at k = 1.
            c.SetRotation(glm::normalize(glm::lerp(c.Rotation(), m.Rotation(), k)));
            // With four even steps and a still main camera, the gap shrinks to 0.75, 0.375, 0.094
            // and then 0 of its first size. The prop's scale is mixed from the fixed s0 and so
            // changes evenly.
            c.SetPosition(glm::mix(c.Position(), m.Position(), k));
            camera->fieldOfView = glm::mix(camera->fieldOfView, main->fieldOfView, k);
        }
        t.SetLocalScale(glm::mix(s0, scale / canvasScale, k));
        co_await engine::NextFrame();
    }
}

bool BaseBonus::LastFloorWas(const std::string& layout) {
    Sequence* sequence = Controller::sequence;
    // An offset of 1 or fewer than two floors in the history answers false before the history is
    // asked for its level.
    if (!sequence || sequence->offset == 1 || sequence->floorsHistory.size() < 2) return false;
    std::shared_ptr<FloorSettings> floor = sequence->GetLastHistoryLevel();
    return floor && floor->layoutName == layout;
}

void BaseBonus::EndBonusFloor(const std::string& name, bool isConfirmed, bool isFree, int level,
                              const std::function<void()>& answer) {
    // The camera is restored before the answer runs, so the callback already finds the overlay's
    // own projection. The level figures are read after it and include what it changed, and the
    // interface is released last, so the answer can still use it.
    RestoreOverlayCamera();
    if (answer) answer();
    LevelsController* levels = Controller::levels;
    Analytics::BonusShown(name, isConfirmed, isFree, levels && levels->speedFeature.isEnabled, level,
                          levels ? levels->levelsCount : 0);
    ui->Release();
}

const std::string& BaseBonus::CardTitle(int level) {
    // Levels count from 0 here, so 0 means the character is new.
    return lang()[level == 0 ? "new_character" : "character_upgrade"];
}

std::vector<engine::Graphic*> BaseBonus::CardParts() const {
    std::vector<engine::Graphic*> parts;
    if (!ui) return parts;
    // The list holds base pointers, so texts and pictures can be handled alike. Missing parts are
    // left out, which lets ShowCard, FadeCard and CardOff work on an incomplete card.
    for (engine::Graphic* part : std::initializer_list<engine::Graphic*>{
             ui->newCharacterText, ui->characterNameText, ui->characterRank, ui->characterLevel, ui->characterBoost,
             ui->characterDescription}) {
        if (part) parts.push_back(part);
    }
    return parts;
}

void BaseBonus::ShowCard(const CharacterInfo& info, int level, const std::string& title) {
    if (!ui) return;
    if (ui->newCharacterText) ui->newCharacterText->SetText(title);
    if (ui->characterNameText) ui->characterNameText->SetText(info.displayedName);
    if (ui->characterRank) ui->characterRank->color = RankColor(info.rank);
    // The card counts levels from 1, so level 0 is shown as 1.
    if (ui->characterLevel) ui->characterLevel->SetText(LocalizationHelper::GetCharacterLevelPhrase(level + 1));
    if (ui->characterBoost) ui->characterBoost->SetText(LocalizationHelper::GetCharacterBonusPhrase(info, level + 1));
    if (ui->characterDescription) ui->characterDescription->SetText(info.description);
    for (engine::Graphic* part : CardParts()) {
        part->GetGameObject().SetActive(true);
        // Each part starts unseen, also when an earlier card left it visible, so the fade begins
        // from nothing.
        part->alpha = 0;
        UiShortcuts::DOFade(*part, 1.0f, CARD_FADE);
    }
}

void BaseBonus::FadeCard(float to) {
    // The parts stay active even when faded to 0; CardOff is what switches them off.
    for (engine::Graphic* part : CardParts()) UiShortcuts::DOFade(*part, to, CARD_FADE);
}

void BaseBonus::CardOff() {
    for (engine::Graphic* part : CardParts()) part->GetGameObject().SetActive(false);
}

// Spins the model up to 360 degrees per second in half a second, slows it to 30 over two seconds,
// then leaves it turning without end. The callbacks hold the model by reference, so it must
// outlive them.
engine::TweenSequence BaseBonus::Turntable(engine::Transform& model) {
    engine::GameObject* target = &model.GetGameObject();
    auto spin = [&model](float degreesPerSecond) {
        model.Rotate(glm::vec3(0, degreesPerSecond * static_cast<float>(engine::Time::DeltaTime()), 0));
    };
    // The tweens write through the bare pointer, and the copies held by the update callbacks keep
    // the number alive after this method returns.
    auto speed = std::make_shared<float>(0.0f);
    auto up = engine::Tween::To(speed.get(), 360.0f, 0.5f).SetEase(engine::Ease::OUT_CUBIC);
    up.OnUpdate([speed, spin] { spin(*speed); });
    auto down = engine::Tween::To(speed.get(), 30.0f, 2.0f).SetEase(engine::Ease::OUT_CUBIC);
    down.OnUpdate([speed, spin] { spin(*speed); });
    auto sequence = engine::TweenSequence::Create();
    sequence.Append(up).Append(down).AppendCallback([&model, target] {
        // Thirty degrees in one second, evenly, is the speed at which the slowing tween ends, so
        // the handover shows no jump. This turn is started by the callback and is not part of the
        // returned sequence, so it gets the target itself.
        engine::Tween::RotateLocal(model, glm::vec3(0, 30, 0), 1.0f, engine::RotateMode::FAST_BEYOND_360)
            .SetRelative()
            .SetEase(engine::Ease::LINEAR)
            .SetLoops(-1, engine::LoopType::INCREMENTAL)
            .SetTarget(target);
    });
    sequence.SetTarget(target);
    return sequence;
}

namespace {
// The pop-in shared by the rays and the glow: from nothing, after a short pause.
void PopIn(engine::UiImage& image) {
    // The start values are set at once because the tweens wait 0.3 seconds, during which the image
    // would otherwise show in full.
    image.alpha = 0;
    image.GetTransform().SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(image.GetTransform(), 1.0f, 0.4f).SetDelay(0.3f);
    UiShortcuts::DOFade(image, 1.0f, 0.3f).SetDelay(0.3f);
}
}  // namespace

engine::Tween BaseBonus::Backdrop() {
    // The caller gets an empty tween when a picture is missing; BackdropOut makes the same test
    // and then leaves it alone.
    if (!rays || !goldenBack) return {};
    rays->GetGameObject().SetActive(true);
    goldenBack->GetGameObject().SetActive(true);
    // An earlier turn may have ended at any angle, so the rays start again from none.
    rays->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    engine::Tween turning = engine::Tween::RotateLocal(rays->GetTransform(), glm::vec3(0, 0, 200), 1.0f,
                                                       engine::RotateMode::FAST_BEYOND_360)
                                .SetEase(engine::Ease::LINEAR)
                                .SetLoops(-1, engine::LoopType::INCREMENTAL);
    PopIn(*rays);
    PopIn(*goldenBack);
    return turning;
}

// Expects the tween that Backdrop returned, since nothing else here keeps hold of it.
void BaseBonus::BackdropOut(engine::Tween turning) {
    if (!rays || !goldenBack) return;
    UiShortcuts::DOFade(*goldenBack, 0.0f, 0.4f);
    engine::UiImage* r = rays;
    engine::UiImage* g = goldenBack;
    // The turning is killed only when the fade is complete, so the rays keep moving while they
    // vanish.
    UiShortcuts::DOFade(*rays, 0.0f, 0.4f).OnComplete([turning, r, g] {
        turning.Kill();
        r->GetGameObject().SetActive(false);
        g->GetGameObject().SetActive(false);
    });
}

void BaseBonus::RiseFrom(engine::Graphic& part, float from, float to, float time) {
    auto* rect = part.GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, from});
    // Only the height is animated. x is read afresh at each step, so a sideways change made
    // meanwhile is kept.
    engine::Tween::To<float>([rect] { return rect->AnchoredPosition().y; },
                             [rect](const float& y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); },
                             to, time)
        .SetTarget(&part.GetGameObject());
}

void BaseBonus::Ribbon(const std::string& text, float y0, float y1) {
    if (!ribbon || !ribbonText) return;
    // The colour's own alpha is made full, leaving the separate alpha field to carry the fade.
    ribbonText->color.a = 1;
    ribbonText->alpha = 0;
    // The size the panel gives it, kept from the first ribbon on: a text set smaller to fit is not
    // the size of the next.
    if (ui->ribbonFontSize <= 0) ui->ribbonFontSize = ribbonText->fontSize;
    const float panelSize = ui->ribbonFontSize;
    // The panel's size is set before measuring, because the ratio below holds only for a width
    // measured at that size.
    ribbonText->fontSize = panelSize;
    ribbonText->SetText(text);
    const float width = ribbonText->GetComponent<engine::RectTransform>()->Size().x;
    const float wanted = ribbonText->PreferredWidth();
    // A text 500 wide in a space of 400 at size 60 gets 60 * 400 / 500 = 48. Rounding down keeps
    // it from growing past the edge, and a width of 0 is skipped because it would give size 0.
    if (wanted > width && width > 0) ribbonText->fontSize = std::floor(panelSize * width / wanted);
    ribbon->alpha = 0;
    engine::Transform& t = ribbon->GetTransform();
    // Scale and alpha are set before the object is switched on, so the ribbon does not appear at
    // full size first.
    t.SetLocalScale(glm::vec3(0.75f));
    ribbon->GetGameObject().SetActive(true);
    RiseFrom(*ribbon, y0, y1, 0.25f);
    engine::Tween::Scale(t, 1.0f, 0.25f);
    UiShortcuts::DOFade(*ribbon, 1.0f, 0.25f);
    ribbonText->GetGameObject().SetActive(true);
    UiShortcuts::DOFade(*ribbonText, 0.82f, 0.25f);
}

void BaseBonus::RibbonOut() {
    if (!ribbon || !ribbonText) return;
    UiShortcuts::DOFade(*ribbonText, 0.0f, 0.2f);
    engine::GameObject* object = &ribbon->GetGameObject();
    // The object is switched off only after the fade, and Ribbon switches it on again.
    UiShortcuts::DOFade(*ribbon, 0.0f, 0.2f).OnComplete([object] { object->SetActive(false); });
}

void BaseBonus::Flash() {
    // Tests ui itself, so a flash may be asked for without an interface.
    engine::UiImage* flash = ui ? ui->flash : nullptr;
    if (!flash) return;
    flash->GetGameObject().SetActive(true);
    // Full at once, then faded over half a second; a repeated call starts again from full.
    flash->alpha = 1;
    engine::GameObject* object = &flash->GetGameObject();
    UiShortcuts::DOFade(*flash, 0.0f, 0.5f).OnComplete([object] { object->SetActive(false); });
}

}  // namespace game
