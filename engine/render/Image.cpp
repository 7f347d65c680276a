#include "engine/render/Image.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/AtomicFile.h"

namespace engine {

Image::Image(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(size_t(w) * h * 4) {
    if (w < 0 || h < 0) throw std::invalid_argument("image size " + std::to_string(w) + "x" + std::to_string(h));
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

glm::u8vec4 Image::At(int x, int y) const {
    const uint8_t* p = &pixels.at((size_t(y) * width + x) * 4);
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 colour) {
    uint8_t* p = &pixels.at((size_t(y) * width + x) * 4);
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Image::FlipVertically() {
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
    }
}

Image Image::DecodePng(const uint8_t* data, size_t size, const std::string& name) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
    if (!decoded) {
        throw std::runtime_error("cannot decode image " + name + ": " + stbi_failure_reason());
    }
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(decoded, decoded + size_t(w) * h * 4);
    stbi_image_free(decoded);
    return image;
}

Image Image::LoadPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open image " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DecodePng(bytes.data(), bytes.size(), path);
}

void Image::WritePng(const std::string& path) const {
    std::vector<uint8_t> png;
    auto append = [](void* target, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(target);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    if (Empty() || !stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
        throw std::runtime_error("cannot write image " + path + ": cannot encode a " + std::to_string(width) +
                                 "x" + std::to_string(height) + " picture");
    }
    // The file system's own reason reaches the message (a missing folder, no permission, a full disk).
    try {
        AtomicFile::Write(path, png);
    } catch (const FileError& error) {
        throw std::runtime_error("cannot write image " + path + ": " + error.what());
    }
}

}  // namespace engine
