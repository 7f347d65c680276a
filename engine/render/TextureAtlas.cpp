/*
 * Packs pictures with a pen that moves right along a row and drops below the tallest picture when
 * the row is full. AddCoverage only writes the CPU copy and widens a dirty band of rows; Flush
 * sends that band to the texture and empties it, so nothing new is visible before Flush.
 */
#include "engine/render/TextureAtlas.h"

#include <stdexcept>

namespace engine {

TextureAtlas::TextureAtlas(int size, int padding)
    : size_(size),
      padding_(padding),
      penX_(padding),
      penY_(padding),
      pixels_(size, size, {255, 255, 255, 0}),
      dirtyFirst_(size) {
    if (size <= 0) throw std::invalid_argument("texture atlas of size " + std::to_string(size));
    texture_ = std::make_shared<Texture>(pixels_, TextureFilter::LINEAR);
}

std::optional<glm::ivec4> TextureAtlas::AddCoverage(int width, int height, const uint8_t* coverage) {
    if (width < 0 || height < 0 || width + 2 * padding_ > size_ || height + 2 * padding_ > size_)
        return std::nullopt;
    if (penX_ + width + padding_ > size_) {
        penX_ = padding_;
        penY_ += rowHeight_ + padding_;
        rowHeight_ = 0;
    }
    // Earlier space is not searched again, but a later, lower picture may still fit.
    if (penY_ + height + padding_ > size_) return std::nullopt;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            pixels_.pixels[(size_t(penY_ + row) * size_ + size_t(penX_ + column)) * 4 + 3] =
                coverage[size_t(row) * width + column];
        }
    }
    // Flips to bottom-up: size 256, padding 1, a first 10x12 picture gives (1, 243, 10, 12).
    glm::ivec4 place{penX_, size_ - penY_ - height, width, height};
    dirtyFirst_ = std::min(dirtyFirst_, penY_);
    dirtyEnd_ = std::max(dirtyEnd_, penY_ + height);
    penX_ += width + padding_;
    rowHeight_ = std::max(rowHeight_, height);
    return place;
}

void TextureAtlas::Flush() {
    if (dirtyEnd_ <= dirtyFirst_) return;
    texture_->SetRows(pixels_, {dirtyFirst_, dirtyEnd_ - dirtyFirst_});
    dirtyFirst_ = size_;
    dirtyEnd_ = 0;
}

}  // namespace engine
