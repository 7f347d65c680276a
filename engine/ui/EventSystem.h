#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class GameObject;
class Scene;
struct Touch;

// Turns the frame's touches (a finger or the mouse, from Input) into pointer events on the
// interface: every finger is tested top-down against every active canvas, and only the topmost
// object under it, or the nearest of its parents that takes the event, hears of it. A dimmer or an
// open popup that takes taps therefore keeps them from everything drawn under it.
//
// One per scene; create it before the objects whose Update asks IsPointerOverInterface, so the
// frame's presses have been handed out when they run (it works on its own Update).
class EventSystem : public Component {
public:
    // How far a finger must move, in canvas units (a 1125-wide screen), before a press turns into a drag.
    static constexpr float DRAG_THRESHOLD = 24.0f;

    // The active event system of the scene, or nullptr.
    static EventSystem* Find(Scene& scene);
    // The objects of every active canvas that take taps under a screen point, topmost first
    // (an object shows once, however many of its pictures are hit).
    static std::vector<GameObject*> RaycastAll(Scene& scene, glm::vec2 screenPoint);

    // True when the finger of this frame with that id is over an object that takes taps.
    bool IsPointerOverInterface(int fingerId) const;
    // The object that took the press of a finger still down, or nullptr.
    GameObject* PressedObject(int fingerId) const;

    void Update() override;

private:
    struct Pointer {
        int fingerId = 0;
        glm::vec2 pressPosition{0.0f};
        ObjectRef<GameObject> hovered;
        ObjectRef<GameObject> press;  // takes the release
        ObjectRef<GameObject> click;  // the clicked object, when the finger is lifted over it
        ObjectRef<GameObject> drag;
        bool dragging = false;
        bool eligibleForClick = false;
        bool seen = false;   // among this frame's touches
        bool ended = false;  // lifted or cancelled in this frame
    };

    Pointer& PointerFor(int fingerId);
    PointerEvent MakeEvent(const Pointer& pointer, const Touch& touch, GameObject* hit) const;
    void Hover(Pointer& pointer, GameObject* hit, const PointerEvent& event);
    void Press(Pointer& pointer, GameObject* hit, const PointerEvent& event);
    void Move(Pointer& pointer, const PointerEvent& event);
    void BeginDrag(Pointer& pointer, const PointerEvent& event);
    void Release(Pointer& pointer, GameObject* hit, const PointerEvent& event);

    std::vector<Pointer> pointers_;
};

}  // namespace engine
