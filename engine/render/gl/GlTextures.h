#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/GlApi.h"

namespace engine {
class RenderTexture;
class Texture;
struct TextureRows;
}

namespace engine::gl {

class GlDevice;

// A framebuffer with a colour texture and an optional depth buffer.
struct GlTarget {
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;  // a renderbuffer
    int width = 0;
    int height = 0;
    uint64_t revision = 0;
};

// Mirrors textures and render textures on the GPU, uploading again only when they changed.
class GlTextures {
public:
    GlTextures(GlDevice& device, RenderStats& stats) : device_(device), stats_(stats) {}
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The GL texture of a picture, uploaded when new or resized, and only its changed rows when
    // it changed in part.
    GLuint Get(const Texture& texture);
    // The framebuffer of a render texture, made or remade at its current size.
    const GlTarget& Target(const RenderTexture& texture);
    // A framebuffer for internal passes, kept by key and remade when the size changes.
    const GlTarget& Scratch(int key, int width, int height, int depthBits);
    // Frees whatever mirrors a resource that no longer exists.
    void Release(uint64_t id);

private:
    // Allocates the texture's storage and fills it with the whole picture.
    void UploadWhole(const Texture& texture);
    // Refills a band of rows of storage already of the texture's size.
    void UploadRows(const Texture& texture, TextureRows rows);
    void SetSampling(const Texture& texture);
    void MakeTarget(GlTarget& target, int width, int height, int depthBits);
    void DeleteTarget(GlTarget& target);

    struct GlTexture {
        GLuint name = 0;
        uint64_t revision = 0;
        int width = 0;  // of the storage; 0 before the first upload
        int height = 0;
    };
    GlDevice& device_;
    RenderStats& stats_;
    std::unordered_map<uint64_t, GlTexture> textures_;
    std::unordered_map<uint64_t, GlTarget> targets_;
    std::unordered_map<int, GlTarget> scratch_;
};

}  // namespace engine::gl
