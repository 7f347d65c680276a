// Feeds arbitrary bytes to the PNG reader. A picture it accepts must hold width x height RGBA pixels
// and come back unchanged through a write and a second read; anything else must be refused with a
// std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    try {
        image = engine::Image::DecodePng(data, size, "fuzz");
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        __builtin_trap();
    }
    const std::vector<uint8_t> png = image.EncodePng();
    if (engine::Image::DecodePng(png.data(), png.size(), "again").pixels != image.pixels) __builtin_trap();
    return 0;
}
