/*
 * Checks a rendered picture against a stored PNG by counting the pixels that stand out, and
 * supplies the window settings for drawing such pictures. ExpectMatchesReference settles the size
 * first, then has DifferingPixels count and compares the result with a limit taken from the
 * picture's area. An environment variable switches it from comparing to writing.
 */
#include "tests/support/ReferencePicture.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace testing_support {

void ExpectMatchesReference(const engine::Image& image, const std::string& folder, const std::string& name) {
    const std::string path = std::string(BS_TEST_DIR) + "/" + folder + "/" + name + ".png";
    if (std::getenv("BS_UPDATE_REFERENCES")) {
        image.WritePng(path);
        return;
    }
    engine::Image reference = engine::Image::LoadPng(path);
    // These return on a mismatch, so the count below compares pictures of one size.
    ASSERT_EQ(reference.width, image.width) << name;
    ASSERT_EQ(reference.height, image.height) << name;
    const int differing = DifferingPixels(image, reference, 12);
    // Whole-number division: 640 x 480 allows 3072 pixels, and a picture of fewer than 100 pixels
    // allows none.
    const int allowed = image.width * image.height / 100;
    if (differing > allowed) {
        std::string actual = std::string(BS_BIN_DIR) + "/render-actual-" + name + ".png";
        image.WritePng(actual);
        ADD_FAILURE() << name << ": " << differing << " pixels differ from the reference " << path << " (" << allowed
                      << " allowed); the picture is in " << actual;
    }
}

engine::WindowConfig PictureWindow(const std::string& title, int width, int height) {
    engine::WindowConfig config;
    config.title = title;
    config.width = width;
    config.height = height;
    config.resizable = false;
    config.highDpi = false;
    config.vsync = false;
    config.hidden = true;
    return config;
}

int DifferingPixels(const engine::Image& a, const engine::Image& b, int tolerance) {
    int differing = 0;
    // Four bytes make a pixel and the fourth is not compared; a pixel counts once however many
    // channels differ.
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); i += 4) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

}  // namespace testing_support
