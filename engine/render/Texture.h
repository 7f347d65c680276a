#pragma once

#include <memory>
#include <string>

#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter {
    NEAREST,  // texels stay sharp; the block atlas uses it so tiles never bleed into each other
    LINEAR,
};

enum class TextureWrap { CLAMP, REPEAT };

// A picture the renderer samples, shared by the materials that use it. Texture coordinates
// (0, 0) are the bottom-left corner of the picture and v grows upward, so atlas tile (u, v)
// counts its rows from the bottom.
class Texture : public GpuResource {
public:
    Texture(Image image, TextureFilter filter = TextureFilter::LINEAR, TextureWrap wrap = TextureWrap::CLAMP);

    // Loads a PNG file; throws std::runtime_error naming the file when it cannot.
    static std::shared_ptr<Texture> FromPng(const std::string& path, TextureFilter filter = TextureFilter::LINEAR);
    // A 1x1 texture of one colour (the default of an unset texture slot is white).
    static std::shared_ptr<Texture> Solid(glm::u8vec4 colour);

    const Image& GetImage() const { return image_; }
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    TextureFilter Filter() const { return filter_; }
    TextureWrap Wrap() const { return wrap_; }

    // Replaces the pixels; the backend uploads them again before the next draw.
    void SetImage(Image image);
    void SetFilter(TextureFilter filter);

private:
    Image image_;
    TextureFilter filter_;
    TextureWrap wrap_;
};

}  // namespace engine
