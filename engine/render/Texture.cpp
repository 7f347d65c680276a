/*
 * Holds a picture in memory with its sampling settings, and remembers which rows changed at which
 * revision, so that a holder of an older copy can refresh only those. Each edit calls Touch first
 * and then either records its rows or, when the whole picture is replaced, forgets the log.
 * ChangedRowsSince merges the log into one range, or gives nullopt when the log cannot answer.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

Texture::Texture(Image image, TextureFilter filter, TextureWrap wrap)
    : image_(std::move(image)), filter_(filter), wrap_(wrap), changesFrom_(Revision()) {
    if (image_.Empty()) throw std::invalid_argument("texture with an empty image");
}

Texture::Texture(const Texture& other)
    : GpuResource(other),
      image_(other.image_),
      filter_(other.filter_),
      wrap_(other.wrap_),
      mipLevels_(other.mipLevels_),
      changesFrom_(Revision()) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    GpuResource::operator=(other);
    image_ = other.image_;
    filter_ = other.filter_;
    wrap_ = other.wrap_;
    mipLevels_ = other.mipLevels_;
    // The other texture's log is not taken over, because its entries are numbered by that object's
    // revisions; this one starts afresh.
    ForgetChanges();
    return *this;
}

std::shared_ptr<Texture> Texture::FromPng(const std::string& path, TextureFilter filter) {
    return std::make_shared<Texture>(Image::LoadPng(path), filter);
}

std::shared_ptr<Texture> Texture::Solid(glm::u8vec4 colour) {
    return std::make_shared<Texture>(Image(1, 1, colour), TextureFilter::NEAREST);
}

void Texture::SetImage(Image image) {
    if (image.Empty()) throw std::invalid_argument("texture with an empty image");
    image_ = std::move(image);
    Touch();
    ForgetChanges();
}

void Texture::SetRows(const Image& source, TextureRows rows) {
    if (source.width != image_.width || source.height != image_.height) {
        throw std::invalid_argument("rows of a " + std::to_string(source.width) + "x" + std::to_string(source.height) +
                                    " picture cannot go into a " + std::to_string(image_.width) + "x" +
                                    std::to_string(image_.height) + " texture");
    }
    // Written as a subtraction because first + count could overflow an int; the message widens to
    // 64 bits for the same reason.
    if (rows.first < 0 || rows.count < 0 || rows.count > image_.height - rows.first) {
        throw std::invalid_argument("rows " + std::to_string(rows.first) + " to " +
                                    std::to_string(int64_t(rows.first) + rows.count) + " are not within the " +
                                    std::to_string(image_.height) + " rows of the texture");
    }
    if (rows.count == 0) return;
    // Four bytes per pixel: at width 64 a row takes 256 bytes, so row 10 starts at byte 2560 in
    // both pictures.
    const size_t stride = size_t(image_.width) * 4;
    std::memcpy(image_.pixels.data() + stride * size_t(rows.first), source.pixels.data() + stride * size_t(rows.first),
                stride * size_t(rows.count));
    Touch();
    RecordChange(rows);
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
    Touch();
    // An empty range records a new revision in which no pixels changed.
    RecordChange({});
}

void Texture::SetMipLevels(int levels) {
    // Counts how often the shorter side halves before reaching 0: 64x16 allows 4 levels (8, 4, 2,
    // 1).
    int most = 0;
    while ((std::min(image_.width, image_.height) >> (most + 1)) > 0) ++most;
    if (levels < 0 || levels > most) {
        throw std::invalid_argument("a " + std::to_string(image_.width) + "x" + std::to_string(image_.height) +
                                    " texture has 0 to " + std::to_string(most) + " mip levels, not " +
                                    std::to_string(levels));
    }
    mipLevels_ = levels;
    Touch();
    RecordChange({});
}

std::optional<TextureRows> Texture::ChangedRowsSince(uint64_t revision) const {
    // The log covers only revisions from changesFrom_ up to the present; for others the caller
    // must assume that everything changed.
    if (revision < changesFrom_ || revision > Revision()) return std::nullopt;
    int first = image_.height;
    int end = 0;
    for (const RowChange& change : changes_) {
        if (change.revision <= revision || change.rows.count == 0) continue;
        first = std::min(first, change.rows.first);
        end = std::max(end, change.rows.first + change.rows.count);
    }
    if (end <= first) return TextureRows{};
    // One range spans all changes, including untouched rows between them: rows 2 to 4 and row 10
    // give first 2, count 9.
    return TextureRows{first, end - first};
}

void Texture::RecordChange(TextureRows rows) {
    if (changes_.size() == KEPT_CHANGES) {
        // Once the oldest entry is dropped, a copy at that entry's revision already has its rows
        // and can still be answered, but an older one cannot.
        changesFrom_ = changes_.front().revision;
        changes_.erase(changes_.begin());
    }
    changes_.push_back({Revision(), rows});
}

void Texture::ForgetChanges() {
    changes_.clear();
    changesFrom_ = Revision();
}

}  // namespace engine
