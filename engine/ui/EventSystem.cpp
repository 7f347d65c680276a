/*
 * Follows each finger across frames in a Pointer record and sends the interface its enter, exit,
 * down, up, click and drag events. Update finds the topmost graphic under each touch and runs
 * Hover, then Press, Move or Release according to the touch's phase. Press chooses the objects for
 * the release, click and drag, and the later steps keep to those choices. BeginDrag can take the
 * press away, which cancels the click. A record is erased at the end of the frame in which its
 * finger lifts or vanishes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Handler types are separate from Component, so each component is probed with a cast. An inactive
// or disabled handler does not count, and HandlerFor then goes on to the parents.
template <class Handler>
bool Takes(const GameObject& object) {
    for (Component* component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) return true;
    }
    return false;
}

// The object itself or the nearest of its parents with an active handler of that kind.
template <class Handler>
GameObject* HandlerFor(GameObject* object) {
    for (; object; object = object->Parent()) {
        if (Takes<Handler>(*object)) return object;
    }
    return nullptr;
}

// Hands an event to every active handler of that kind on the object. A handler that throws is
// logged and the others still hear the event, as the frame loop does with component hooks.
template <class Handler, class Call>
void Send(GameObject* object, const char* what, Call&& call) {
    if (!object) return;
    for (Component* component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->IsActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Exception(error, component->TypeName() + "." + what + " on '" + object->Name() + "'");
        }
    }
}

float DragThresholdPixels() {
    // 24 pixels on a screen 1125 wide, 48 on one 2250 wide.
    return EventSystem::DRAG_THRESHOLD * float(Camera::ScreenSize().x) / Canvas::REFERENCE_WIDTH;
}

}  // namespace

EventSystem* EventSystem::Find(Scene& scene) {
    return scene.FindObjectOfType<EventSystem>();
}

std::vector<GameObject*> EventSystem::RaycastAll(Scene& scene, glm::vec2 screenPoint) {
    std::vector<GameObject*> objects;
    for (Graphic* graphic : Canvas::RaycastAll(scene, screenPoint)) {
        GameObject* object = &graphic->GetGameObject();
        // Hits arrive topmost first, so keeping the first entry for an object keeps its highest
        // place.
        if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

bool EventSystem::IsPointerOverInterface(int fingerId) const {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == fingerId) return !Canvas::RaycastAll(GetScene(), touch.position).empty();
    }
    return false;
}

// Also null once a drag by another object has taken the press over, though the finger is still
// down.
GameObject* EventSystem::PressedObject(int fingerId) const {
    for (const Pointer& pointer : pointers_) {
        if (pointer.fingerId == fingerId) return pointer.press.Get();
    }
    return nullptr;
}

EventSystem::Pointer& EventSystem::PointerFor(int fingerId) {
    for (Pointer& pointer : pointers_) {
        if (pointer.fingerId == fingerId) return pointer;
    }
    // Adding may move the vector's storage, so a reference from an earlier call must not be kept;
    // Update holds one only for the touch at hand.
    pointers_.push_back({});
    pointers_.back().fingerId = fingerId;
    return pointers_.back();
}

PointerEvent EventSystem::MakeEvent(const Pointer& pointer, const Touch& touch, GameObject* hit) const {
    PointerEvent event;
    event.fingerId = touch.fingerId;
    event.position = touch.position;
    event.delta = touch.deltaPosition;
    event.pressPosition = pointer.pressPosition;
    event.hit = hit;
    event.canceled = touch.phase == TouchPhase::CANCELED;
    return event;
}

void EventSystem::Update() {
    for (Pointer& pointer : pointers_) pointer.seen = false;
    for (const Touch& touch : Input::Touches()) {
        std::vector<Graphic*> hits = Canvas::RaycastAll(GetScene(), touch.position);
        GameObject* hit = hits.empty() ? nullptr : &hits.front()->GetGameObject();
        bool began = touch.phase == TouchPhase::BEGAN;
        bool ended = touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED;
        Pointer& pointer = PointerFor(touch.fingerId);
        pointer.seen = true;
        pointer.ended = ended;
        if (began) pointer.pressPosition = touch.position;
        PointerEvent event = MakeEvent(pointer, touch, hit);
        // Comes before Press, so an object hears that the finger entered before it hears of the
        // press.
        Hover(pointer, hit, event);
        if (began) Press(pointer, hit, event);
        else if (ended) Release(pointer, hit, event);
        else Move(pointer, event);
        // A lifted finger is over nothing, so what it hovered gets its exit, after the up and
        // click.
        if (ended) Hover(pointer, nullptr, event);
    }
    // A finger that vanished without an end (input was reset) is released as cancelled.
    for (Pointer& pointer : pointers_) {
        if (pointer.seen) continue;
        Touch gone;
        gone.fingerId = pointer.fingerId;
        gone.phase = TouchPhase::CANCELED;
        // The record keeps no later position than that of the press.
        gone.position = pointer.pressPosition;
        PointerEvent event = MakeEvent(pointer, gone, nullptr);
        Release(pointer, nullptr, event);
        Hover(pointer, nullptr, event);
    }
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen || p.ended; });
}

// Exits run from the old object upwards and enters from the new one upwards, both stopping at the
// first ancestor the two share. Moving from one button to another in the same panel sends an exit
// to the first and an enter to the second, and nothing to the panel.
void EventSystem::Hover(Pointer& pointer, GameObject* hit, const PointerEvent& event) {
    GameObject* old = pointer.hovered.Get();
    if (old == hit) return;
    for (GameObject* o = old; o && !(hit && hit->IsChildOf(*o)); o = o->Parent())
        Send<PointerExitHandler>(o, "OnPointerExit", [&](auto& h) { h.OnPointerExit(event); });
    for (GameObject* o = hit; o && !(old && old->IsChildOf(*o)); o = o->Parent())
        Send<PointerEnterHandler>(o, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(event); });
    pointer.hovered = hit;
}

void EventSystem::Press(Pointer& pointer, GameObject* hit, const PointerEvent& event) {
    GameObject* down = HandlerFor<PointerDownHandler>(hit);
    pointer.click = HandlerFor<PointerClickHandler>(hit);
    // An object that only handles clicks still counts as pressed when nothing takes the down
    // event.
    pointer.press = down ? down : pointer.click.Get();
    pointer.drag = HandlerFor<DragHandler>(hit);
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    Send<PointerDownHandler>(down, "OnPointerDown", [&](auto& h) { h.OnPointerDown(event); });
    bool atOnce = false;
    Send<DragHandler>(pointer.drag.Get(), "OnPotentialDrag", [&](auto& h) {
        h.OnPotentialDrag(event);
        atOnce = atOnce || h.DragsAtOnce();
    });
    // Waits until the handlers have heard OnPotentialDrag, and starts the drag without the
    // distance check in Move.
    if (atOnce) BeginDrag(pointer, event);
}

void EventSystem::Move(Pointer& pointer, const PointerEvent& event) {
    GameObject* drag = pointer.drag.Get();
    // Without a drag object movement changes nothing here, so the click survives however far the
    // finger strays, as long as it lifts over the same click object.
    if (!drag) return;
    // A finger that moved past the threshold drags: lifted, it clicks nothing, also where the
    // dragged object is a button itself (a map whose background closes it).
    if (!pointer.dragging && glm::length(event.position - pointer.pressPosition) >= DragThresholdPixels()) {
        // The distance is the straight line from the press point: on a 1125-wide screen, going
        // from (100, 100) to (118, 116) is about 24.1 pixels and gets here.
        pointer.eligibleForClick = false;
        BeginDrag(pointer, event);
    }
    if (pointer.dragging && event.delta != glm::vec2(0.0f))
        Send<DragHandler>(drag, "OnDrag", [&](auto& h) { h.OnDrag(event); });
}

void EventSystem::BeginDrag(Pointer& pointer, const PointerEvent& event) {
    pointer.dragging = true;
    Send<DragHandler>(pointer.drag.Get(), "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(event); });
    // A drag taken over by another object (a scroll view under a button) ends the press: the
    // button is released and will not click.
    if (pointer.press.Get() != pointer.drag.Get()) {
        Send<PointerUpHandler>(pointer.press.Get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(event); });
        // Cleared so that Release does not send a second OnPointerUp.
        pointer.press = nullptr;
        pointer.eligibleForClick = false;
    }
}

void EventSystem::Release(Pointer& pointer, GameObject* hit, const PointerEvent& event) {
    Send<PointerUpHandler>(pointer.press.Get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(event); });
    GameObject* click = pointer.click.Get();
    // The object under the finger is resolved to its click handler again, so pressing a button's
    // label and lifting over its icon still clicks the button.
    if (!event.canceled && pointer.eligibleForClick && click && HandlerFor<PointerClickHandler>(hit) == click)
        Send<PointerClickHandler>(click, "OnPointerClick", [&](auto& h) { h.OnPointerClick(event); });
    if (pointer.dragging)
        Send<DragHandler>(pointer.drag.Get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(event); });
    pointer.press = nullptr;
    pointer.click = nullptr;
    pointer.drag = nullptr;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
}

}  // namespace engine
