#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter {
    NEAREST,  // texels stay sharp; the block atlas uses it so tiles never bleed into each other
    LINEAR,
};

enum class TextureWrap { CLAMP, REPEAT };

// A band of whole rows of a texture's picture, counted from the top row.
struct TextureRows {
    int first = 0;
    int count = 0;

    bool operator==(const TextureRows&) const = default;
};

// A picture the renderer samples, shared by the materials that use it. Texture coordinates
// (0, 0) are the bottom-left corner of the picture and v grows upward, so atlas tile (u, v)
// counts its rows from the bottom. A texture remembers which rows its last changes touched, so
// a backend that holds an older copy sends only those rows again.
class Texture : public GpuResource {
public:
    Texture(Image image, TextureFilter filter = TextureFilter::LINEAR, TextureWrap wrap = TextureWrap::CLAMP);
    // A copy counts as a new picture: the changes it remembers start with it.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);

    // Loads a PNG file; throws std::runtime_error naming the file when it cannot.
    static std::shared_ptr<Texture> FromPng(const std::string& path, TextureFilter filter = TextureFilter::LINEAR);
    // A 1x1 texture of one colour (the default of an unset texture slot is white).
    static std::shared_ptr<Texture> Solid(glm::u8vec4 colour);

    const Image& GetImage() const { return image_; }
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    TextureFilter Filter() const { return filter_; }
    TextureWrap Wrap() const { return wrap_; }
    // Halved pictures kept below the full one for sampling at a distance (0: none).
    int MipLevels() const { return mipLevels_; }

    // Replaces the pixels; the backend uploads them again before the next draw.
    void SetImage(Image image);
    // Copies a band of rows from a picture of the texture's size over the same rows of its own;
    // the backend then sends only these rows. Throws std::invalid_argument naming the size or the
    // band at fault.
    void SetRows(const Image& source, TextureRows rows);
    void SetFilter(TextureFilter filter);
    // Samples the picture at a distance from up to `levels` pictures of half, a quarter, ... of its
    // size, each texel the average of the ones it covers, so fine lines read as a softer colour
    // instead of breaking up; the filter still picks texels within each picture. Pictures of
    // tiles 2^n pixels wide keep their tiles apart up to n levels. Throws std::invalid_argument
    // for a negative count or one past the picture's smaller side.
    void SetMipLevels(int levels);

    // The rows changed after the given revision, merged into one band (empty when only settings
    // changed); none when the whole picture must be sent: it was replaced since, or the revision
    // is older than the changes the texture keeps.
    std::optional<TextureRows> ChangedRowsSince(uint64_t revision) const;

private:
    struct RowChange {
        uint64_t revision;  // the revision the change made
        TextureRows rows;
    };
    // Enough for a backend a few frames behind; one further behind sends the whole picture.
    static constexpr size_t KEPT_CHANGES = 16;

    void RecordChange(TextureRows rows);
    // After a change of the whole picture nothing older than now can be sent in part.
    void ForgetChanges();

    Image image_;
    TextureFilter filter_;
    TextureWrap wrap_;
    int mipLevels_ = 0;
    std::vector<RowChange> changes_;  // oldest first
    uint64_t changesFrom_ = 0;        // changes_ holds every change after this revision
};

}  // namespace engine
