#pragma once

#include "engine/render/GpuResource.h"

namespace engine {

// An off-screen target a camera renders into (a colour buffer and a depth buffer). The GL
// backend makes the framebuffer; materials sample it by binding it to a texture slot.
class RenderTexture : public GpuResource {
public:
    // depthBits 0 gives no depth buffer; 16 or 24 give one of that precision.
    RenderTexture(int width, int height, int depthBits = 24);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    // Changes the size; the backend remakes the buffers.
    void Resize(int width, int height);

private:
    int width_;
    int height_;
    int depthBits_;
};

}  // namespace engine
