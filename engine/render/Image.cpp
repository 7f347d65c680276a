/*
 * Holds RGBA pictures and moves them between memory and PNG. Reading goes from LoadPng to
 * DecodePng, which checks the sizes the data claims before it lets stb_image decode; writing goes
 * from WritePng through EncodePng to AtomicFile. A pixel takes four bytes whatever channels the
 * file had, and the index arithmetic in all methods relies on rows being packed without padding.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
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
    // Widening y first keeps the product out of int. In a picture 10 wide, pixel (3, 2) starts at
    // byte (2 * 10 + 3) * 4 = 92; an index past the end of the buffer throws std::out_of_range.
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
    // Each swap settles two rows, so half the height is enough. With 5 rows, 0 swaps with 4 and 1
    // with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
    }
}

namespace {

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw std::runtime_error("cannot decode image " + name + ": " + why);
}

// The decoder takes the sizes a PNG states on trust and sets aside room for them before it reads:
// a picture of many pixels, or a data chunk longer than the bytes there are, would have it ask
// for gigabytes from a file of a hundred bytes. Both are checked here first.
void CheckPngSizes(const uint8_t* data, size_t size, const std::string& name) {
    // stb_image takes the length as an int, so this must come before the casts below.
    if (size > size_t(std::numeric_limits<int>::max()))
        Refuse(name, std::to_string(size) + " bytes is too large");
    int w = 0, h = 0, channels = 0;
    // Reads the header without decoding pixels. A failure is not refused here; the chunk walk and
    // the decoder still have to accept the bytes.
    if (stbi_info_from_memory(data, int(size), &w, &h, &channels) &&
        (w > Image::MAX_PNG_SIDE || h > Image::MAX_PNG_SIDE)) {
        Refuse(name, std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                         std::to_string(Image::MAX_PNG_SIDE) + " pixels a side");
    }
    constexpr size_t SIGNATURE = 8;
    constexpr size_t LENGTH_AND_TYPE = 8;
    // After the signature a PNG is a run of chunks: four bytes of length, four of type, the data,
    // four of checksum. A first chunk at 8 holding 13 bytes puts the next at 8 + 8 + 13 + 4 = 33.
    for (size_t at = SIGNATURE; at + LENGTH_AND_TYPE <= size;) {
        // The length is big-endian. Widening before the shift keeps a top byte of 0x80 or more
        // from overflowing int.
        const size_t length =
            size_t(data[at]) << 24 | size_t(data[at + 1]) << 16 | size_t(data[at + 2]) << 8 | data[at + 3];
        // The subtraction cannot wrap, because the loop condition has just shown that eight bytes
        // remain from here.
        if (length > size - at - LENGTH_AND_TYPE) {
            Refuse(name, "the chunk at byte " + std::to_string(at) + " says it holds " +
                             std::to_string(length) + " bytes, more than the file has left");
        }
        // IEND closes the picture, so bytes after it are not checked. Data that runs out without
        // one also passes, and the decoder judges it.
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return;
        at += LENGTH_AND_TYPE + length + 4;  // and its checksum
    }
}

}  // namespace

Image Image::DecodePng(const uint8_t* data, size_t size, const std::string& name) {
    CheckPngSizes(data, size, name);
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file has, so a picture without alpha
    // comes out opaque.
    stbi_uc* decoded = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
    if (!decoded) Refuse(name, stbi_failure_reason());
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
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DecodePng(bytes.data(), bytes.size(), path);
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> png;
    // The C callback needs a plain function pointer, so the lambda captures nothing and gets the
    // vector through the void pointer.
    auto append = [](void* target, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(target);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    if (Empty() || !stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
        throw std::runtime_error("cannot encode a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " picture as PNG");
    }
    return png;
}

// The picture is encoded before AtomicFile::Write is entered, so a failure to encode touches no
// file; its message gains the path here as well.
void Image::WritePng(const std::string& path) const {
    try {
        // The file system's own reason reaches the message (a missing folder, no permission, a full disk).
        AtomicFile::Write(path, EncodePng());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write image " + path + ": " + error.what());
    }
}

}  // namespace engine
