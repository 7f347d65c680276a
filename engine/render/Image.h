#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// An RGBA8 picture in memory, rows from the top. Frame captures, loaded PNGs and generated
// textures all pass through it.
struct Image {
    // The largest width or height read from a PNG: more than any texture or screenshot of the game.
    static constexpr int MAX_PNG_SIDE = 4096;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, row 0 at the top

    Image() = default;
    // A picture of the given size filled with one colour.
    Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 255});

    bool Empty() const { return width == 0 || height == 0; }
    // The pixel at column x, row y (from the top).
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);
    // Swaps rows top to bottom (GL reads frames bottom row first).
    void FlipVertically();

    // Reads a PNG file; throws std::runtime_error naming the file and the decoder's reason.
    static Image LoadPng(const std::string& path);
    // Reads PNG bytes held in memory; `name` only labels errors. Pictures wider or taller than
    // MAX_PNG_SIDE are refused before any room is made for them.
    static Image DecodePng(const uint8_t* data, size_t size, const std::string& name);
    // The picture as PNG bytes; throws std::runtime_error for an empty picture.
    std::vector<uint8_t> EncodePng() const;
    // Writes the picture as a PNG; throws std::runtime_error naming the file and the reason when it cannot.
    void WritePng(const std::string& path) const;
};

}  // namespace engine
