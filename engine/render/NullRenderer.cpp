/*
 * Records what each camera would draw instead of drawing it. BeginFrame clears the counters and
 * the list, then each RenderCamera call appends its items in draw order, tagged with the camera's
 * number. The two calls that read pixels back throw.
 */
#include "engine/render/NullRenderer.h"

#include <stdexcept>

#include "engine/render/DrawOrder.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void NullRenderer::BeginFrame(int width, int height) {
    stats_ = RenderStats{};
    // A 0 x 0 window counts as 1 x 1, which keeps the sizes positive for the aspect ratio taken
    // later.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    drawn_.clear();
}

void NullRenderer::RenderCamera(const CameraView& camera, std::span<const DrawItem> items,
                                const SceneLighting& lighting) {
    int cameraIndex = stats_.cameras++;
    stats_.itemsSubmitted += int(items.size());
    int width = width_, height = height_;
    if (camera.targetTexture) {
        width = camera.targetTexture->Width();
        height = camera.targetTexture->Height();
    }
    ViewportRect rect = camera.PixelViewport(width, height);
    // OrderDrawItems yields indices into items and is handed the culled counter. The recorded mesh
    // and material are plain pointers, valid only while their owners live.
    for (uint32_t index : OrderDrawItems(camera, float(rect.width) / float(rect.height), items, stats_.itemsCulled)) {
        const DrawItem& item = items[index];
        drawn_.push_back({item.mesh, item.submesh, item.material, item.model, cameraIndex});
    }
    lighting_ = lighting;
}

Image NullRenderer::CaptureFrame() {
    throw std::logic_error("the null renderer draws no pixels, so there is no frame to capture");
}

Image NullRenderer::ReadRenderTexture(const RenderTexture&) {
    throw std::logic_error("the null renderer draws no pixels, so a render texture holds none");
}

}  // namespace engine
