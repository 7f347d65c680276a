/*
 * Assembles the interface as scene objects and wires them together by node path. Build makes the
 * event system, the hit answers and the interface camera and loads the sprites, then fills the
 * heads-up display's canvas and last the tutorial overlay, which takes sprites by name and so
 * needs them loaded. The overlay has a canvas of its own and a second camera that films the
 * teacher figure for a picture in the panel. BuildAdScreen is a separate call that adds one more
 * canvas.
 */
#include "app/InterfaceScene.h"

#include "app/CharacterModels.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiImage.h"
#include "game/services/AdVideo.h"
#include "game/scene/TouchInputHost.h"
#include "game/ui/Hand.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/Tessellation.h"
#include "game/ui/TutorialController.h"

namespace app {
namespace {

// Canvases stack by these numbers: the heads-up display lies at 0, the overlay over it at 10 and
// an ad over both at 100.
constexpr int OVERLAY_SORTING_ORDER = 10;
constexpr int AD_SORTING_ORDER = 100;
constexpr float TEACHER_SCALE = 4.5f;  // the figure's size under the overlay camera
// The teacher turns a little towards the screen's middle and leans back, so she reads as a figure
// rather than a flat front.
constexpr glm::vec3 TEACHER_TURN{-8.0f, 155.0f, 0.0f};

// What the world's touch input asks of the interface, answered by the event system.
class EventSystemHits : public engine::Component, public game::InterfaceHits {
public:
    bool IsPointerOverInterface(int fingerId) const override {
        // Found anew at each call; in a scene without an event system no finger counts as being
        // over the interface.
        engine::EventSystem* events = engine::EventSystem::Find(GetScene());
        return events && events->IsPointerOverInterface(fingerId);
    }
    std::vector<std::string> TagsAt(glm::vec2 screenPoint) const override {
        // One tag for each object hit, in the raycast's order. Equal tags are kept, and a point
        // that hits nothing gives an empty list.
        std::vector<std::string> tags;
        for (engine::GameObject* hit : engine::EventSystem::RaycastAll(GetScene(), screenPoint)) tags.push_back(hit->Tag());
        return tags;
    }
};

engine::GameObject* MakeCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    engine::GameObject* object = scene.CreateObject(name);
    object->SetLayer(engine::Canvas::LAYER);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// Adds a Hand to a pointer object and fills in its parts. The object is off meanwhile, so that
// creation hooks, which wait for an active object, find the fields set. Its earlier state is then
// restored, so a template that was off stays off.
game::Hand* AddHand(engine::GameObject& pointer) {
    bool active = pointer.ActiveSelf();
    pointer.SetActive(false);
    auto* hand = pointer.AddComponent<game::Hand>();
    hand->hand = pointer.Find("Hand");
    hand->shadow = pointer.Find("Shadow");
    hand->circle = pointer.Find("Circle")->GetComponent<engine::UiImage>();
    pointer.SetActive(active);
    return hand;
}

// The overlay camera draws only the "Teacher" layer, into the picture shown over the dimmer.
engine::Camera* MakeOverlayCamera(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("OverlayCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    // Must name the layer that BuildOverlay puts the figure on, or the picture stays empty.
    camera->cullingMask = engine::LayerTable::Main().Mask({"Teacher"});
    camera->clearFlags = engine::ClearFlags::SOLID_COLOR;
    // A clear background leaves the dimmer visible around the figure.
    camera->backgroundColor = engine::Color::Clear();
    camera->orthographic = true;
    camera->depth = 50.0f;
    return camera;
}

// Builds the tutorial controller and all it points at. The "Overlay" object stays off until the
// last field is set, so that the controller does not wake with half of them null.
void BuildOverlay(engine::Scene& scene) {
    engine::GameObject* canvas = MakeCanvas(scene, "OverlayCanvas", OVERLAY_SORTING_ORDER);
    engine::GameObject* root = game::InterfacePanels::Build(scene, "overlay", canvas);
    engine::GameObject* object = scene.CreateObject("Overlay");
    object->SetActive(false);
    auto* overlay = object->AddComponent<game::TutorialController>();
    // The paths from here on are node names in the "overlay" panel, so renaming a node there needs
    // the same change here.
    overlay->container = root->Find("Dimmer")->GetComponent<engine::UiImage>();
    overlay->foreground = root->Find("Foreground");
    overlay->meshImage = root->Find("Foreground/Picture")->AddComponent<engine::CameraImage>();
    overlay->speechCloud = root->Find("Foreground/Cloud")->GetComponent<engine::UiImage>();
    overlay->speechCloud->GetGameObject().AddComponent<game::Tessellation>();
    overlay->speechCloudText = root->Find("Foreground/Cloud/Text")->GetComponent<engine::Text>();
    overlay->camera = MakeOverlayCamera(scene);
    // A child of the overlay camera, so the figure keeps its place in the picture wherever that
    // camera stands. The camera is orthographic, so the distance of 20 does not change the
    // figure's size; TEACHER_SCALE does.
    engine::GameObject* stage = scene.CreateObject("TeacherStage", &overlay->camera->GetGameObject());
    stage->GetTransform().SetLocalPosition({0, 0, 20});
    overlay->teacher = scene.CreateObject("Teacher", stage);
    engine::GameObject* figure = CharacterModels::Figure(scene, "human", overlay->teacher);
    figure->GetTransform().SetLocalScale(glm::vec3(TEACHER_SCALE));
    figure->GetTransform().SetLocalEulerAngles(TEACHER_TURN);
    // Comes after the figure is attached, because the recursion reaches only the children present
    // at this moment. A part left on another layer would be missing from the overlay camera's
    // picture.
    overlay->teacher->SetLayerRecursively(engine::LayerTable::Main().NameToLayer("Teacher"));
    overlay->teacher->SetActive(false);
    overlay->teacherAnimator = overlay->teacher->AddComponent<game::TeacherAnimator>();
    overlay->gradient = game::InterfaceSprites::Get("gradient");
    overlay->arrowSprite = game::InterfaceSprites::Get("pointer");
    overlay->watchButtonTemplate = game::InterfacePanels::Template(scene, "watch_button");
    overlay->declineButtonTemplate = game::InterfacePanels::Template(scene, "decline_button");
    overlay->counterTemplate = game::InterfacePanels::Template(scene, "tap_counter");
    overlay->handTemplate = game::InterfacePanels::Template(scene, "hand_pointer");
    AddHand(*overlay->handTemplate);
    object->SetActive(true);
}

}  // namespace

const game::InterfaceHits& InterfaceScene::Build(engine::Scene& scene) {
    scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    auto* hits = scene.CreateObject("InterfaceHits")->AddComponent<EventSystemHits>();
    engine::UiCamera::Create(scene);
    game::InterfaceSprites::Load();
    engine::GameObject* canvas = MakeCanvas(scene, "HudCanvas", 0);
    auto* display = scene.CreateObject("HeadsUpDisplay")->AddComponent<game::HeadsUpDisplay>();
    display->Build(*canvas);
    // The characters menu dresses a person's and a cat's figure in the selected character's skin, and
    // so does the card of a won tap challenge.
    display->SetCharacterFigures(CharacterModels::Figure(scene, "human", nullptr), CharacterModels::Figure(scene, "cat", nullptr));
    // The card gets a second pair of figures, so dressing these leaves the menu's pair as it is.
    display->SetChallengeFigures(CharacterModels::Figure(scene, "human", nullptr), CharacterModels::Figure(scene, "cat", nullptr));
    BuildOverlay(scene);
    return *hits;
}

game::AdVideo* InterfaceScene::BuildAdScreen(engine::Scene& scene) {
    return game::AdVideo::Build(scene, *MakeCanvas(scene, "AdCanvas", AD_SORTING_ORDER));
}

}  // namespace app
