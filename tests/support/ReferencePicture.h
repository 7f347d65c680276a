#pragma once

#include <string>

#include "engine/platform/Window.h"
#include "engine/render/Image.h"

namespace testing_support {

// Compares a picture with the reviewed reference `<folder>/<name>.png` (folder relative to tests/)
// within a per-channel tolerance of 12 and 1 % of the pixels beyond it, since software rasterisers
// differ on edge pixels and in the last bits of colour. With BS_UPDATE_REFERENCES set it writes the
// reference instead. A mismatch writes the picture beside the test programs as
// render-actual-<name>.png and fails the test, naming both.
void ExpectMatchesReference(const engine::Image& image, const std::string& folder, const std::string& name);

// A hidden window of exactly that many pixels, drawing as fast as it can: the pictures compared
// with references do not depend on the desktop's scale or refresh.
engine::WindowConfig PictureWindow(const std::string& title, int width, int height);

// Pixels of two pictures of one size whose colour differs by more than tolerance in a channel.
int DifferingPixels(const engine::Image& a, const engine::Image& b, int tolerance);

}  // namespace testing_support
