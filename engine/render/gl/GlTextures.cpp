#include "engine/render/gl/GlTextures.h"

#include <stdexcept>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"

namespace engine::gl {

GlTextures::~GlTextures() {
    for (auto& [id, texture] : textures_) device_.gl.DeleteTextures(1, &texture.name);
    for (auto& [id, target] : targets_) DeleteTarget(target);
    for (auto& [key, target] : scratch_) DeleteTarget(target);
}

GLuint GlTextures::Get(const Texture& texture) {
    auto [it, created] = textures_.try_emplace(texture.Id());
    GlTexture& mirror = it->second;
    if (created) device_.gl.GenTextures(1, &mirror.name);
    if (mirror.revision == texture.Revision()) return mirror.name;
    const GlApi& gl = device_.gl;
    // Upload on a unit no material slot uses, so the cache of the others holds.
    device_.BindForUpload(mirror.name);
    // GL's first row is v = 0; pictures are kept top row first, and v = 0 is their bottom row.
    Image image = texture.GetImage();
    image.FlipVertically();
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
    GLint filter = texture.Filter() == TextureFilter::NEAREST ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture.Wrap() == TextureWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    mirror.revision = texture.Revision();
    ++stats_.textureUploads;
    return mirror.name;
}

const GlTarget& GlTextures::Target(const RenderTexture& texture) {
    GlTarget& target = targets_[texture.Id()];
    if (target.framebuffer && target.revision == texture.Revision()) return target;
    DeleteTarget(target);
    MakeTarget(target, texture.Width(), texture.Height(), texture.DepthBits());
    target.revision = texture.Revision();
    return target;
}

const GlTarget& GlTextures::Scratch(int key, int width, int height, int depthBits) {
    GlTarget& target = scratch_[key];
    if (target.framebuffer && target.width == width && target.height == height) return target;
    DeleteTarget(target);
    MakeTarget(target, width, height, depthBits);
    return target;
}

void GlTextures::MakeTarget(GlTarget& target, int width, int height, int depthBits) {
    const GlApi& gl = device_.gl;
    target.width = width;
    target.height = height;
    gl.GenTextures(1, &target.colour);
    device_.BindForUpload(target.colour);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
        device_.BindFramebuffer(0);
        gl.DeleteFramebuffers(1, &target.framebuffer);
    }
    if (target.colour) {
        device_.ForgetTexture(target.colour);
        gl.DeleteTextures(1, &target.colour);
    }
    if (target.depth) gl.DeleteRenderbuffers(1, &target.depth);
    target = GlTarget{};
}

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
