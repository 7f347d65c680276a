#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(Image image, TextureFilter filter, TextureWrap wrap)
    : image_(std::move(image)), filter_(filter), wrap_(wrap) {
    if (image_.Empty()) throw std::invalid_argument("texture with an empty image");
}

std::shared_ptr<Texture> Texture::FromPng(const std::string& path, TextureFilter filter) {
    return std::make_shared<Texture>(Image::LoadPng(path), filter);
}

std::shared_ptr<Texture> Texture::Solid(glm::u8vec4 colour) {
    return std::make_shared<Texture>(Image(1, 1, colour), TextureFilter::NEAREST);
}

void Texture::SetImage(Image image) {
    if (image.Empty()) throw std::invalid_argument("texture with an empty image");
    image_ = std::move(image);
    Touch();
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
    Touch();
}

}  // namespace engine
