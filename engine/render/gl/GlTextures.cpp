/*
 * Keeps a GL copy of each texture and render texture, found by resource id and compared by
 * revision. Get uploads to a texture only when its revision moved, sending the changed rows if the
 * storage still fits and the whole picture otherwise. Target and Scratch remake a framebuffer when
 * its revision or size no longer matches. Deletions first clear the name from the device's record
 * of what is bound, because GL may hand the same name out again. The upload helpers work on
 * whatever texture BindForUpload bound last.
 */
#include "engine/render/gl/GlTextures.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"

namespace engine::gl {

// Uses the device, which therefore has to outlive this object.
GlTextures::~GlTextures() {
    for (auto& [id, texture] : textures_) device_.gl.DeleteTextures(1, &texture.name);
    for (auto& [id, target] : targets_) DeleteTarget(target);
    for (auto& [key, target] : scratch_) DeleteTarget(target);
}

namespace {

// A band of a picture's rows, bottom row first: GL's first row is v = 0, and pictures are kept
// top row first with v = 0 their bottom row.
std::vector<uint8_t> FlippedRows(const Image& image, TextureRows rows) {
    const size_t stride = size_t(image.width) * 4;
    std::vector<uint8_t> band(stride * size_t(rows.count));
    for (int i = 0; i < rows.count; ++i) {
        // Reads the band from its last row up: for first 2 and count 3, the output rows come from
        // picture rows 4, 3 and 2.
        const uint8_t* row = image.pixels.data() + stride * size_t(rows.first + rows.count - 1 - i);
        std::copy(row, row + stride, band.begin() + ptrdiff_t(stride * size_t(i)));
    }
    return band;
}

}  // namespace

// May leave a different texture bound on the upload unit; binding the result to a material's unit
// is the caller's part.
GLuint GlTextures::Get(const Texture& texture) {
    auto [it, created] = textures_.try_emplace(texture.Id());
    GlTexture& mirror = it->second;
    if (created) device_.gl.GenTextures(1, &mirror.name);
    if (mirror.revision == texture.Revision()) return mirror.name;
    // Upload on a unit no material slot uses, so the cache of the others holds.
    device_.BindForUpload(mirror.name);
    std::optional<TextureRows> rows;
    // Other sizes need new storage, and a new entry's size of 0 sends it the same way. No rows
    // from ChangedRowsSince also means a full upload.
    if (mirror.width == texture.Width() && mirror.height == texture.Height())
        rows = texture.ChangedRowsSince(mirror.revision);
    if (rows) {
        UploadRows(texture, *rows);
    } else {
        UploadWhole(texture);
    }
    // Set on every change of revision, since a change of filter or wrap can come without any
    // changed pixels.
    SetSampling(texture);
    // Uploads fill level 0 only, so the smaller levels have to be built again from it.
    if (texture.MipLevels() > 0) device_.gl.GenerateMipmap(GL_TEXTURE_2D);
    mirror.revision = texture.Revision();
    mirror.width = texture.Width();
    mirror.height = texture.Height();
    return mirror.name;
}

void GlTextures::UploadWhole(const Texture& texture) {
    const Image& image = texture.GetImage();
    std::vector<uint8_t> pixels = FlippedRows(image, {0, image.height});
    device_.gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                          pixels.data());
    ++stats_.textureUploads;
    stats_.textureBytes += int64_t(pixels.size());
}

void GlTextures::UploadRows(const Texture& texture, TextureRows rows) {
    if (rows.count == 0) return;  // only the sampling changed
    const Image& image = texture.GetImage();
    // Whole rows, so the default unpack row length (the band's own width) holds.
    std::vector<uint8_t> band = FlippedRows(image, rows);
    // Rows count from the top in the picture and from the bottom in GL: in a height of 64, rows 10
    // to 13 start at 64 - 10 - 4 = 50.
    const int fromBottom = image.height - rows.first - rows.count;
    device_.gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, fromBottom, image.width, rows.count, GL_RGBA, GL_UNSIGNED_BYTE,
                             band.data());
    ++stats_.textureUploads;
    stats_.textureBytes += int64_t(band.size());
}

void GlTextures::SetSampling(const Texture& texture) {
    const GlApi& gl = device_.gl;
    const bool nearest = texture.Filter() == TextureFilter::NEAREST;
    GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    // With mip levels the nearest texel of the two closest levels is taken and the two blended:
    // no texel of a neighbouring atlas tile is mixed in, yet distant surfaces do not shimmer.
    GLint minFilter = filter;
    if (texture.MipLevels() > 0) minFilter = nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    GLint wrap = texture.Wrap() == TextureWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Tells GL how many levels exist; with a limit of 0 the texture is complete with its first
    // level alone.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.MipLevels());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    // Magnification has no mip variants, so it takes the plain filter.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The reference stays valid while other targets are added, as the map does not move its elements,
// but not after Release of this id.
const GlTarget& GlTextures::Target(const RenderTexture& texture) {
    GlTarget& target = targets_[texture.Id()];
    // A framebuffer of 0 marks an entry that has not been made.
    if (target.framebuffer && target.revision == texture.Revision()) return target;
    DeleteTarget(target);
    MakeTarget(target, texture.Width(), texture.Height(), texture.DepthBits());
    target.revision = texture.Revision();
    return target;
}

// The depth is not compared, so a key has to keep to one depth.
const GlTarget& GlTextures::Scratch(int key, int width, int height, int depthBits) {
    GlTarget& target = scratch_[key];
    if (target.framebuffer && target.width == width && target.height == height) return target;
    DeleteTarget(target);
    MakeTarget(target, width, height, depthBits);
    return target;
}

// Expects an emptied target, and leaves the new framebuffer bound.
void GlTextures::MakeTarget(GlTarget& target, int width, int height, int depthBits) {
    const GlApi& gl = device_.gl;
    target.width = width;
    target.height = height;
    gl.GenTextures(1, &target.colour);
    device_.BindForUpload(target.colour);
    // Null reserves the storage without filling it, so the contents are undefined until something
    // clears or draws.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter wants mip levels, and without them the texture would be
    // incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.GenFramebuffers(1, &target.framebuffer);
    device_.BindFramebuffer(target.framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    if (depthBits > 0) {
        gl.GenRenderbuffers(1, &target.depth);
        gl.BindRenderbuffer(GL_RENDERBUFFER, target.depth);
        // Exactly 16 gives 16 bits; any other positive number gives 24.
        gl.RenderbufferStorage(GL_RENDERBUFFER, depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                               width, height);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
    GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("render target of " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is incomplete (status " + std::to_string(status) + ")");
    }
}

void GlTextures::DeleteTarget(GlTarget& target) {
    const GlApi& gl = device_.gl;
    if (target.framebuffer) {
        // Unbound through the device first, so it does not take a later framebuffer with the same
        // name for one already bound.
        device_.BindFramebuffer(0);
        gl.DeleteFramebuffers(1, &target.framebuffer);
    }
    if (target.colour) {
        device_.ForgetTexture(target.colour);
        gl.DeleteTextures(1, &target.colour);
    }
    if (target.depth) gl.DeleteRenderbuffers(1, &target.depth);
    // Zeroed names make a second call do nothing.
    target = GlTarget{};
}

// The id may belong to either kind or to neither, and an unknown one is ignored. Scratch targets
// have no resource and stay.
void GlTextures::Release(uint64_t id) {
    if (auto it = textures_.find(id); it != textures_.end()) {
        device_.ForgetTexture(it->second.name);
        device_.gl.DeleteTextures(1, &it->second.name);
        textures_.erase(it);
    }
    if (auto it = targets_.find(id); it != targets_.end()) {
        DeleteTarget(it->second);
        targets_.erase(it);
    }
}

}  // namespace engine::gl
