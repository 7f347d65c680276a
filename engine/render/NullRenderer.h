#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The renderer of headless runs and logic tests: it draws nothing, but it takes every frame
// the way the GL backend does (layer masks, frustum, order) and keeps the last frame's list,
// so a test can see what a player would have been shown. Meshes and materials keep their data.
class NullRenderer final : public Renderer {
public:
    // One item a camera would have drawn, in drawing order.
    struct Drawn {
        const Mesh* mesh;
        int submesh;
        const Material* material;
        glm::mat4 model;
        int cameraIndex;  // which RenderCamera call of the frame
    };

    void BeginFrame(int width, int height) override;
    void RenderCamera(const CameraView& camera, std::span<const DrawItem> items, const SceneLighting& lighting) override;
    void EndFrame() override {}
    Image CaptureFrame() override;
    Image ReadRenderTexture(const RenderTexture& texture) override;
    bool DrawsPixels() const override { return false; }

    // What the cameras of the current (or last) frame would have drawn.
    const std::vector<Drawn>& LastFrame() const { return drawn_; }
    // The lighting the last camera was given.
    const SceneLighting& LastLighting() const { return lighting_; }

private:
    int width_ = 1;
    int height_ = 1;
    std::vector<Drawn> drawn_;
    SceneLighting lighting_;
};

}  // namespace engine
