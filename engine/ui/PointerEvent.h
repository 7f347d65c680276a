#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// What the event system tells an interface object about one finger (or the mouse, finger 0).
// Positions are screen pixels, y up from the bottom edge.
struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};          // movement since the previous frame
    glm::vec2 pressPosition{0.0f};  // where the finger went down
    GameObject* hit = nullptr;      // the topmost interface object under the finger now, if any
    bool canceled = false;          // the touch was cancelled (the application lost the screen)
};

// Components take pointer events by deriving from the handlers below. The event system finds,
// from the topmost object under the finger up through its parents, the first object with a
// component of the handler's kind, and gives the event to every such component on that object.
// So a picture or a text inside a button passes its taps to the button, and a full-screen dimmer
// without handlers swallows the taps meant for what lies under it.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that took the press, wherever the finger is lifted (or when a drag that
// another object took over starts).
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same object, with no drag taken over by another object between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// The finger came onto the object (a press, or a move onto it) and left it (a move away, or
// the finger was lifted).
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// A finger that went down on the object (or below it) and then moved further than the drag
// threshold; sliders start dragging at once.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A finger went down on the object or inside it: a drag may follow (a moving list stops).
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    // True when a press starts the drag without waiting for the threshold.
    virtual bool DragsAtOnce() const { return false; }
};

}  // namespace engine
