#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A texture filled with small pictures on the fly (glyphs): rows of pictures packed left to right,
// a new row when one is full, each picture with a clear margin so filtering never bleeds. The
// pictures are copied into a CPU picture; Flush hands the rows they touched to the texture (one
// upload of just those rows) once the pictures of a frame are in.
class TextureAtlas {
public:
    explicit TextureAtlas(int size, int padding = 1);

    // Copies a coverage picture (rows from the top, width * height bytes) in as white with that
    // alpha; returns its place in texture pixels from the bottom-left (x, y, width, height), or
    // none when the atlas has no room left.
    std::optional<glm::ivec4> AddCoverage(int width, int height, const uint8_t* coverage);

    // Gives the texture the rows of the pictures added since the last flush.
    void Flush();

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    int Size() const { return size_; }

private:
    int size_;
    int padding_;
    int penX_;
    int penY_;  // top of the current row, from the top of the picture
    int rowHeight_ = 0;
    Image pixels_;
    std::shared_ptr<Texture> texture_;
    // Rows (from the top) written since the last flush; empty when first >= end.
    int dirtyFirst_;
    int dirtyEnd_ = 0;
};

}  // namespace engine
