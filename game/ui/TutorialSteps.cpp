/*
 * Runs up to four tutorial steps in order, from the first one not yet done, and reports each to
 * the level controller when it ends. A step waits for a fitting moment and for menus to close,
 * takes the overlay and shows the teacher, the cloud and at last an arrow or a hand until the
 * player has done the action. Steps that teach a button lift it onto the dimmer and put it back
 * before they release the overlay. Locals set by listeners on those buttons tell the waiting
 * routine that the action is done.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/AmbientMusic.h"
#include "game/scene/SkinsController.h"
#include "game/services/Analytics.h"
#include "game/ui/ClickAndHold.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

const std::string& Words(const char* key) { return (*Controller::localization)[key]; }

LevelsController& Levels() { return *Controller::levels; }

// An object lifted above the dimmer, and where it came from.
struct Lifted {
    engine::GameObject* object;
    engine::GameObject* parent;
    int siblingIndex;
};

// Where an arrow aims at an object: the middle of its rectangle, whatever its pivot (the fast upgrade
// button hangs from its right edge), or its position when it has none.
glm::vec3 Middle(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return object.GetTransform().Position();
    // Corners 0 and 2 are opposite, so their mean is the centre: (100, 40) and (300, 100) give
    // (200, 70).
    const std::array<glm::vec3, 4> corners = rect->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

bool PrimaryPointerDown() { return engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0); }

}  // namespace

engine::Routine TutorialController::StartTutorial(int steps, engine::GameObject* fastBuild,
                                                  engine::GameObject* fastUpgrade, engine::GameObject* floorQueue,
                                                  engine::GameObject* currentFloorProgress,
                                                  engine::GameObject* currentFloorIcon, int count) {
    if (teacher && Controller::skins) {
        Extensions::SetSkin(teacher->GetComponentsInChildren<engine::MeshRenderer>(true), NpcType::HUMAN, TEACHER_SKIN);
    }
    // The index equals the number of steps already done: with `steps` 1 and `count` 3 the loop
    // runs ShowTap and ShowFastUpgrade and reports 2 and 3. A start outside 0 to 3 runs nothing.
    for (int i = steps; i >= 0 && i <= 3 && i < count; ++i) {
        switch (i) {
            case 0: co_await ShowAddToQueue(fastBuild); break;
            case 1: co_await ShowTap(); break;
            case 2: co_await ShowFastUpgrade(fastUpgrade); break;
            default: co_await ShowFillQueue(floorQueue, currentFloorProgress, currentFloorIcon); break;
        }
        // A step that ended early because the player had already done the action is reported as
        // finished too.
        Levels().SetTutorialStep(i + 1);
    }
}

engine::Routine TutorialController::TakeOverlay() {
    // A bonus scene that holds the overlay keeps it until it is done; the step waits its turn.
    while (isBusy) co_await engine::NextFrame();
    // Nothing suspends between the loop's last test and Initialize, so no scene can slip in.
    // Release marks the overlay busy again when it starts a waiting scene, so a step gets its turn
    // only once the queue is empty.
    Initialize(true);
}

void TutorialController::PlaceTeacher(glm::vec2 at) {
    if (teacher) teacher->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
}

void TutorialController::SlideTeacher(float x) {
    if (!teacher) return;
    glm::vec3 to = teacher->GetTransform().LocalPosition();
    to.x = x;
    engine::Tween::MoveLocal(teacher->GetTransform(), to, 0.5f).SetEase(engine::Ease::IN_SINE);
}

void TutorialController::Trigger(const char* trigger) {
    if (teacherAnimator) teacherAnimator->SetTrigger(trigger);
}

engine::Routine TutorialController::ShowAddToQueue(engine::GameObject* fastBuild) {
    bool done = false;
    auto* button = fastBuild->GetComponent<engine::Button>();
    engine::UiEvent<>::Id listener = 0;
    // The id is known only after AddListener returns, so the listener holds it by reference and
    // removes itself on the first press. The locals it writes to still exist then, as no path ends
    // the step before `done` is set.
    listener = button->onClick.AddListener([button, &listener, &done] {
        button->onClick.RemoveListener(listener);
        done = true;
    });
    Analytics::TutorialStart(FIRST_HALL);
    // WaitUntilOrTimeout gives true when the condition is met in time. A player who presses the
    // button within 2 seconds needs no lesson, and the overlay is not taken.
    if (co_await engine::WaitUntilOrTimeout([&done] { return done; }, 2.0f)) co_return;
    co_await CheckDisplayingMenus();
    co_await TakeOverlay();
    FadeIn();
    engine::GameObject* parent = fastBuild->Parent();
    fastBuild->SetParent(&container->GetGameObject(), true);
    PlaceTeacher({-4.3f, -5.5f});
    Trigger("TutorAddToQueue");
    const glm::vec2 LEFT(-1, 0);
    if (co_await engine::WaitUntilOrTimeout([&done] { return done; }, 0.5f)) {
        HideTeacher();
    } else {
        ShowSpeechCloud({-165, -54}, {-1, 1, 1}, {663, 478}, Words("tutorial_add_to_queue"));
        if (co_await engine::WaitUntilOrTimeout([&done] { return done; }, 5.0f)) {
            HideSpeechCloud(LEFT);
            HideTeacher();
        } else {
            engine::UiImage* arrow = GetArrow();
            auto& rect = *arrow->GetComponent<engine::RectTransform>();
            arrow->GetTransform().SetLocalRotation(engine::Rotation::FromEuler(0, 0, 180));
            // World positions here are in screen pixels, so the offset of 200 canvas units is
            // scaled: at a scale of 2 the arrow sits 400 pixels to the right. The negative bounce
            // below moves it towards the button.
            rect.SetPosition(Middle(*fastBuild) + glm::vec3(200.0f * CanvasScale(), 0, 0));
            engine::TweenSequence bounce = PointerBounce(rect, true, -20);
            while (!done) co_await engine::NextFrame();
            bounce.Kill();
            GetScene().Destroy(&arrow->GetGameObject());
            HideSpeechCloud(LEFT);
            HideTeacher();
        }
    }
    // FadeOutRoutine leaves the dimmer's object on, so the button can go back to its parent before
    // that object is switched off with everything under it.
    co_await FadeOutRoutine();
    fastBuild->SetParent(parent, true);  // it becomes the parent's last child
    container->GetGameObject().SetActive(false);
    Release();
}

engine::Routine TutorialController::ShowTap() {
    co_await engine::WaitForSeconds(2.0f);
    Analytics::TutorialStart(TAP);
    if (Controller::ambient) Controller::ambient->TurnDown();
    co_await CheckDisplayingMenus();
    co_await TakeOverlay();
    // This step shows no dark layer and pauses no boost: only its two gradient strips darken the edges.
    container->GetGameObject().SetActive(true);
    // The image is disabled but its object stays active, so the strips and the hand under it still
    // show.
    container->SetEnabled(false);
    PlaceTeacher({1.5f, -11.0f});
    engine::UiImage* bottom = MakeGradient(false);
    engine::UiImage* top = MakeGradient(true);
    Trigger("TutorTap");
    co_await engine::WaitForSeconds(1.0f);
    ShowSpeechCloud({80, -450}, {1, -1, 1}, {542, 505}, Words("tutorial_tap"));

    float handTimer = 2.5f;
    float holdTimer = -1;  // below 0: off
    engine::GameObject* hand = nullptr;
    while (true) {
        // The timer runs out once and then stays at or below 0, so a single hand is made, about
        // 2.5 seconds into the loop, if the player has not finished by then.
        if (handTimer > 0) {
            handTimer -= engine::Time::DeltaTime();
            if (handTimer <= 0) hand = MakeHand({25, 0});
        }
        // Only an unbroken hold of more than 0.5 seconds ends the step; letting go resets the
        // timer. With frames of 0.2 seconds it reads 0.2, 0.4, then 0.6, and the loop ends.
        if (!PrimaryPointerDown()) {
            holdTimer = -1;
        } else {
            if (holdTimer < 0) holdTimer = 0;
            holdTimer += engine::Time::DeltaTime();
            if (holdTimer > 0.5f) break;
        }
        co_await engine::NextFrame();
    }
    if (hand) GetScene().Destroy(hand);
    HideSpeechCloud({0, -1});
    UiShortcuts::DOFade(*top, 0, 0.3f);
    engine::Scene* scene = &GetScene();
    UiShortcuts::DOFade(*bottom, 0, 0.3f).OnComplete([scene, top, bottom] {
        scene->Destroy(&top->GetGameObject());
        scene->Destroy(&bottom->GetGameObject());
    });
    if (Controller::ambient) Controller::ambient->TurnUp();
    Trigger("ActionsNothing");
    // This second outlasts the 0.3 second fades, so their callback can destroy the strips before
    // the dimmer's object goes off.
    co_await engine::WaitForSeconds(1.0f);
    // The next user fades this image in, so it must draw again before the overlay is given back.
    container->SetEnabled(true);
    container->GetGameObject().SetActive(false);
    Release();
}

engine::UiImage* TutorialController::MakeGradient(bool top) {
    engine::GameObject* strip = GetScene().CreateObject(top ? "TopGradient" : "BottomGradient", &container->GetGameObject());
    strip->SetAsFirstSibling();
    auto* rect = strip->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    // The pivot is on the strip's lower edge. For the top strip that edge lies on the top of the
    // parent, and the y scale of -1 below folds the strip down from there into view.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 550});
    UiShortcuts::SetLeft(*rect, 0);
    UiShortcuts::SetRight(*rect, 0);
    strip->GetTransform().SetLocalScale(top ? glm::vec3(1, -1, 1) : glm::vec3(1));
    auto* image = strip->AddComponent<engine::UiImage>();
    image->sprite = gradient;
    image->color = engine::Color::Black();
    image->raycastTarget = false;
    image->alpha = 0;
    UiShortcuts::DOFade(*image, 0.8f, 0.5f);
    return image;
}

engine::GameObject* TutorialController::MakeHand(glm::vec2 at) {
    if (!handTemplate) return nullptr;
    engine::GameObject* hand = GetScene().Instantiate(*handTemplate, &container->GetGameObject());
    if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
    return hand;
}

engine::Routine TutorialController::ShowFastUpgrade(engine::GameObject* fastUpgrade) {
    co_await engine::WaitForSeconds(5.0f);
    while (!Levels().isFastUpgradeEnabled()) co_await engine::NextFrame();
    co_await CheckDisplayingMenus();
    engine::GameObject* panel = fastUpgrade->Parent();
    engine::GameObject* panelParent = panel->Parent();
    bool done = false;
    auto* hold = fastUpgrade->GetComponent<ClickAndHold>();
    engine::UiEvent<>::Id listener = 0;
    // The listener is in place before the overlay is taken, so a hold made while the step still
    // waits for it counts, and the cloud is then skipped.
    listener = hold->onHold.AddListener([this, hold, &listener, &done] {
        Trigger("ActionsNothing");
        hold->onHold.RemoveListener(listener);
        done = true;
    });
    // The number sent is 4 although this step runs third; the step after it sends 3.
    Analytics::TutorialStart(UPGRADE);
    co_await TakeOverlay();
    panel->SetParent(&container->GetGameObject(), true);
    FadeIn();
    PlaceTeacher({4.2f, -4.5f});
    Trigger("TutorFastUpgrade");
    const glm::vec2 RIGHT(1, 0);
    if (!co_await engine::WaitUntilOrTimeout([&done] { return done; }, 0.3f)) {
        ShowSpeechCloud({108, -284}, {1, 1, 1}, {542, 500}, Words("tutorial_fast_upgrade"));
        if (!co_await engine::WaitUntilOrTimeout([&done] { return done; }, 1.5f)) {
            engine::UiImage* arrow = GetArrow();
            auto& rect = *arrow->GetComponent<engine::RectTransform>();
            arrow->GetTransform().SetLocalRotation(engine::Rotation::FromEuler(0, 0, -90));
            rect.SetPosition(Middle(*fastUpgrade) + glm::vec3(0, 200.0f * CanvasScale(), 0));
            engine::TweenSequence bounce = PointerBounce(rect, false, -40);
            while (!done) co_await engine::NextFrame();
            bounce.Kill();
            GetScene().Destroy(&arrow->GetGameObject());
        }
        HideSpeechCloud(RIGHT);
    }
    FadeOut(true);
    // The fade's callback switches the dimmer off, and then the panel goes back to its own parent.
    // The overlay is released only after that, so the next scene does not start with the panel
    // still on the dimmer.
    co_await WaitForHiding();
    panel->SetParent(panelParent, true);
    Release();
}

engine::Routine TutorialController::ShowFillQueue(engine::GameObject* floorQueue, engine::GameObject* currentFloorProgress,
                                                  engine::GameObject* currentFloorIcon) {
    if (Levels().isQueueHasTwoOrMore()) co_return;
    while (!Levels().isFarmOpened()) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(5.0f);
    co_await CheckDisplayingMenus();
    // The player may have filled the queue during the waits, so the test is made again before the
    // overlay is taken.
    if (Levels().isQueueHasTwoOrMore()) co_return;
    co_await TakeOverlay();
    Analytics::TutorialStart(ADD_TO_QUEUE);
    FadeIn();

    std::vector<engine::GameObject*> buttons = Controller::ui ? Controller::ui->GetFloorTypes() : std::vector<engine::GameObject*>{};
    std::vector<Lifted> panels;
    // The places are noted before anything moves, because a move shifts the later siblings: of
    // indexes 0, 1 and 2, taking out the first would make the second read 0.
    for (engine::GameObject* object : {floorQueue, currentFloorProgress, currentFloorIcon}) {
        if (object) panels.push_back({object, object->Parent(), object->SiblingIndex()});
    }
    for (engine::GameObject* object : buttons) panels.push_back({object, object->Parent(), object->SiblingIndex()});
    int clicks = 0;
    std::vector<std::pair<engine::Button*, engine::UiEvent<>::Id>> listeners;
    for (engine::GameObject* object : buttons) {
        auto* button = object->GetComponent<engine::Button>();
        if (!button) continue;
        // Presses on the different buttons add up, so three on one button are enough. The third
        // removes the listeners from all of them; the captured locals still exist then, as the
        // step does not end before the count is 3.
        listeners.push_back({button, button->onClick.AddListener([this, &clicks, &listeners] {
                                 if (++clicks < 3) return;
                                 Trigger("ActionsNothing");
                                 for (auto& [each, id] : listeners) each->onClick.RemoveListener(id);
                             })});
    }
    for (const Lifted& lifted : panels) lifted.object->SetParent(&container->GetGameObject(), true);
    PlaceTeacher({1.55f + 3.0f, -4.5f});
    SlideTeacher(1.55f);
    Trigger("TutorQueue");
    const glm::vec2 RIGHT(1, 0);
    auto filled = [&clicks] { return clicks >= 3; };
    if (!co_await engine::WaitUntilOrTimeout(filled, 0.3f)) {
        ShowSpeechCloud({160, -80}, {1, 1, 1}, {668, 500}, Words("tutorial_queue"));
        if (!co_await engine::WaitUntilOrTimeout(filled, 1.5f)) {
            glm::vec3 target(0.0f);
            // The arrow goes beside the rightmost button: with middles at x 300, 520 and 410 the
            // target is the one at 520.
            for (engine::GameObject* object : buttons) {
                glm::vec3 at = Middle(*object);
                if (at.x > target.x) target = at;
            }
            engine::UiImage* arrow = GetArrow();
            auto& rect = *arrow->GetComponent<engine::RectTransform>();
            arrow->GetTransform().SetLocalRotation(engine::Rotation::FromEuler(0, 0, 180));
            rect.SetPosition(target + glm::vec3(200.0f * CanvasScale(), 0, 0));
            engine::TweenSequence bounce = PointerBounce(rect, true, -40);
            engine::GameObject* counter = counterTemplate ? GetScene().Instantiate(*counterTemplate, &container->GetGameObject()) : nullptr;
            engine::Text* counterText = counter ? counter->GetComponentInChildren<engine::Text>() : nullptr;
            if (counter) {
                counter->GetComponent<engine::RectTransform>()->SetPosition(arrow->GetTransform().Position() +
                                                                            glm::vec3(0, 200.0f * CanvasScale(), 0));
            }
            // No count equals -1, so the first pass writes the text; later passes write it only
            // after a new press.
            int shown = -1;
            while (!filled()) {
                if (counterText && shown != clicks) {
                    shown = clicks;
                    counterText->SetText(std::to_string(clicks) + "<sprite=4><color=#68FF60>3</color>");
                }
                co_await engine::NextFrame();
            }
            bounce.Kill();
            if (counter) GetScene().Destroy(counter);
            GetScene().Destroy(&arrow->GetGameObject());
        }
        HideSpeechCloud(RIGHT);
    }
    if (teacher) SlideTeacher(teacher->GetTransform().LocalPosition().x + 5.0f);
    co_await FadeOutRoutine();
    // The dimmer is faded out but still on here. Each part returns to its parent and then to its
    // noted index, because SetParent alone would leave it as the last child.
    for (const Lifted& lifted : panels) {
        lifted.object->SetParent(lifted.parent, true);
        lifted.object->SetSiblingIndex(lifted.siblingIndex);
    }
    container->GetGameObject().SetActive(false);
    Release();
}

}  // namespace game
