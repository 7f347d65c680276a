#pragma once

#include <cstdint>

namespace engine {

// Counters of one frame, reset when the frame begins.
struct RenderStats {
    int cameras = 0;
    int itemsSubmitted = 0;   // renderer items handed in, before culling
    int itemsCulled = 0;      // left out by layer mask or view frustum
    int drawCalls = 0;        // every draw issued to the GPU, shadow and post passes included
    int shadowDrawCalls = 0;
    int stateChanges = 0;     // GL state actually changed: programs, buffers, textures, blend, depth, cull, targets
    int uniformUploads = 0;
    int64_t triangles = 0;
    int meshUploads = 0;      // meshes sent to the GPU (first time or refilled)
    int bufferAllocations = 0;  // GPU buffer storage (re)allocated; a refill that fits needs none
    int textureUploads = 0;   // textures whose pixels were sent, in whole or in part
    int64_t textureBytes = 0;  // pixel bytes those uploads sent
};

}  // namespace engine
