/*
 * Checks and stores the size and depth of an off-screen target; no buffer is made here. Resize
 * calls Touch only when the size really changes.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

void CheckSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("render texture size " + std::to_string(width) + "x" + std::to_string(height));
    }
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(width), height_(height), depthBits_(depthBits) {
    CheckSize(width, height);
    if (depthBits != 0 && depthBits != 16 && depthBits != 24) {
        throw std::invalid_argument("render texture depth of " + std::to_string(depthBits) + " bits");
    }
}

void RenderTexture::Resize(int width, int height) {
    // Checking first means a rejected size throws with the old width and height still in place.
    CheckSize(width, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Touch();
}

}  // namespace engine
