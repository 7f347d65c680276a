#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "tools/uiart/Picture.h"
#include "tools/uiart/Shape.h"

namespace uiart {

// One shape painted the way the interface's chunky look wants it, from the back: a soft drop
// shadow, an outline around it, a darker bottom edge under it (a button's thickness), its face in
// a flat colour, a top-to-bottom gradient or one out from a centre (glows), and a glossy highlight
// over the face's upper part.
struct Layer {
    Shape shape;
    bool hasFill = true;
    glm::vec4 top{1.0f}, bottom{1.0f};  // the face's colour at `fillFrom` and at `fillTo` (y)
    float fillFrom = 0.0f, fillTo = 0.0f;  // equal: the shape's own top and bottom
    bool radial = false;  // the gradient runs from `top` at `radialCentre` to `bottom` at `radialRadius`
    glm::vec2 radialCentre{0.0f};
    float radialRadius = 0.0f;
    float outline = 0.0f;
    glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
    float edge = 0.0f;  // how far the bottom edge shows below the face
    glm::vec4 edgeColour{0.0f, 0.0f, 0.0f, 1.0f};
    bool hasShadow = false;
    glm::vec2 shadowOffset{0.0f, 10.0f};
    float shadowBlur = 8.0f;
    glm::vec4 shadowColour{0.0f, 0.0f, 0.0f, 0.4f};
    float gloss = 0.0f;  // opacity of the white highlight
    float opacity = 1.0f;
};

void Paint(Picture& picture, const Layer& layer);

}  // namespace uiart
