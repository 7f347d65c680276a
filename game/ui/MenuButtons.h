#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The column of menu buttons at the screen's right edge (the characters menu, the shop...). The
// screens add their buttons to it from code rather than each placing a node in the display's
// layout: buttons stand top down, STEP apart, in the order they were added. The display slides the
// whole column out of view with the other screen controls.
class MenuButtons : public engine::Component {
public:
    static constexpr float STEP = 170.0f;
    // A button's centre from the column's right edge while it is shown.
    static constexpr float CENTRE_X = -110.0f;

    // A round button with the "ui" picture `icon` and a hidden "Alert" badge, named `name`, in the
    // next place down; its onClick is the caller's to wire. Throws when `name` is taken or the
    // picture is missing, naming it.
    engine::Button& Add(const std::string& name, const std::string& icon);

    int Count() const { return static_cast<int>(buttons.size()); }
    // The local centre of place i.
    static float PlaceY(int place) { return -STEP * 0.5f - STEP * static_cast<float>(place); }

private:
    std::vector<engine::GameObject*> buttons;
};

}  // namespace game
