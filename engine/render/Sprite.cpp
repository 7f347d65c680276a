/*
 * Converts a sprite's pixel rectangle into the 0 to 1 texture coordinates used for drawing, by
 * dividing by the size of its texture.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->rect = {0.0f, 0.0f, float(texture->Width()), float(texture->Height())};
    // Moved last, because the rect above still reads the texture's size.
    sprite->texture = std::move(texture);
    return sprite;
}

glm::vec2 Sprite::UvMin() const {
    if (!texture) return glm::vec2(0.0f);
    return {rect.x / float(texture->Width()), rect.y / float(texture->Height())};
}

glm::vec2 Sprite::UvMax() const {
    if (!texture) return glm::vec2(1.0f);
    return {(rect.x + rect.z) / float(texture->Width()), (rect.y + rect.w) / float(texture->Height())};
}

}  // namespace engine
