#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A picture cut from a texture. Rectangles and borders are in texture pixels measured from the
// bottom-left corner (as texture coordinates run); the border is the part that a sliced image
// keeps unstretched at each edge.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};    // x, y, width, height
    glm::vec4 border{0.0f};  // left, bottom, right, top
    glm::vec2 pivot{0.5f};   // as a share of the rect

    // A sprite over a whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, std::string name = "");

    float Width() const { return rect.z; }
    float Height() const { return rect.w; }
    // Texture coordinates of the rect's bottom-left and top-right corners.
    glm::vec2 UvMin() const;
    glm::vec2 UvMax() const;
};

}  // namespace engine
