#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// The queue an item is drawn in: its own, else its material's.
int EffectiveQueue(const DrawItem& item);
// True when the item's material blends (drawn back to front without depth writes).
bool IsBlended(const DrawItem& item);
// True when the item's mesh box, placed by its model matrix, lies wholly outside the view.
bool OutsideFrustum(const DrawItem& item, const glm::mat4& viewProjection);

// The items a camera draws, as indices into `items`, in drawing order: by queue; within a
// queue opaque items front to back and blended ones back to front (distance of the box
// centre along the view direction); opaque ties keep material and mesh together, blended
// ties keep the order they were handed in. Items off the
// camera's layers, empty, or outside the view are left out and counted in `culled`.
std::vector<uint32_t> OrderDrawItems(const CameraView& camera, float aspect, std::span<const DrawItem> items,
                                     int& culled);

}  // namespace engine
