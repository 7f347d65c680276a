/*
 * Encodes a canvas as a PNG in memory with stb_image_write, then passes the finished bytes to
 * WriteBytes.
 */
#include "tools/texgen/PngFile.h"

#include <stdexcept>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "tools/artcommon/SourceFile.h"

namespace tools {

namespace {

// The encoder may deliver its output in several pieces, so each is added to the end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

void WritePng(const std::filesystem::path& path, const Canvas& canvas) {
    const std::vector<uint8_t> pixels = canvas.Bytes();
    std::vector<uint8_t> png;
    // The last argument is the row stride: four bytes per pixel, without padding.
    if (!stbi_write_png_to_func(Append, &png, canvas.Width(), canvas.Height(), 4, pixels.data(), canvas.Width() * 4))
        throw std::runtime_error(path.string() + ": PNG encoding failed");
    // Reached only after encoding succeeds, so a failed encoding leaves the file untouched.
    WriteBytes(path, png);
}

} // namespace tools
