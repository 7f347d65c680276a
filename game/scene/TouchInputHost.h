#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

// What the touch input tells the level controller. The level controller implements it with these
// names; tests record the calls.
class TouchInputHost {
public:
    virtual ~TouchInputHost() = default;
    // A touch began anywhere: one tap for the tap challenge.
    virtual void Tap() = 0;
    // A touch began or ended off the fast-build bar: refresh the fast-build buttons' floor types.
    virtual void TryToChangeFastBuildIcons() = 0;
    // The view was dragged: move the scroll view a floor when the drag has gone far enough.
    virtual void CheckDrowLevels() = 0;
};

// What the touch input asks of the interface layer.
class InterfaceHits {
public:
    virtual ~InterfaceHits() = default;
    // The event system reports this finger over an interface object.
    virtual bool IsPointerOverInterface(int fingerId) const = 0;
    // The tags of every interface object under a screen point (empty: nothing there).
    virtual std::vector<std::string> TagsAt(glm::vec2 screenPoint) const = 0;
};

}  // namespace game
