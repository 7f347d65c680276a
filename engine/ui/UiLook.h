#pragma once

#include <glm/vec3.hpp>

namespace engine {

// How the canvas draws an object and everything below it: faded, in greys, darkened. It starts
// plain at the canvas and each object's look modifiers change it for their subtree.
struct UiLook {
    float alpha = 1.0f;
    bool grayscale = false;
    glm::vec3 tint{1.0f};  // multiplies the colours (a pressed button darkens)
};

// A component that changes the look of its object's subtree (an alpha group, a button showing that
// it is pressed or disabled).
class UiLookModifier {
public:
    virtual ~UiLookModifier() = default;
    virtual void ModifyLook(UiLook& look) const = 0;
};

}  // namespace engine
