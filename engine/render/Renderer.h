#pragma once

#include <span>

#include <glm/mat4x4.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;

// One mesh part to draw with one material: a renderer's submesh in world placement.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    int layer = 0;           // object layer, matched against the camera's culling mask
    int queue = -1;          // draw order; -1 takes the material's queue
    bool castShadows = true;
    bool receiveShadows = true;
};

// The interface every render backend provides. A frame is BeginFrame, one RenderCamera per
// camera in order, then EndFrame. Items only need to live for the RenderCamera call.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame for a screen of the given size in pixels; resets the counters.
    virtual void BeginFrame(int width, int height) = 0;
    // Draws the items one camera sees, into its target texture or the screen.
    virtual void RenderCamera(const CameraView& camera, std::span<const DrawItem> items,
                              const SceneLighting& lighting) = 0;
    // Ends the frame; the screen holds the picture until the next BeginFrame.
    virtual void EndFrame() = 0;
    // The screen's picture as drawn so far (rows from the top). Throws std::logic_error on a
    // backend that draws no pixels.
    virtual Image CaptureFrame() = 0;
    // The picture in a render texture (rows from the top); the same error as CaptureFrame.
    virtual Image ReadRenderTexture(const RenderTexture& texture) = 0;
    // Waits until the GPU has finished everything asked of it (benchmarks time whole frames).
    virtual void WaitForGpu() {}
    // False for the null backend.
    virtual bool DrawsPixels() const = 0;

    // Counters of the current (or last) frame.
    const RenderStats& Stats() const { return stats_; }

protected:
    RenderStats stats_;
};

}  // namespace engine
