/*
 * Remembers the GL state it last set and compares each request with it, so a repeated request
 * costs no GL call and is not counted as a change. This holds only while the tracked state is
 * changed through this class; a direct GL call behind its back leaves the memory stale and later
 * requests may be skipped wrongly. Reset puts the context and the memory in a known start state
 * and belongs before the first draw. The scissor is the exception: it is not remembered, so it is
 * sent and counted on each call.
 */
#include "engine/render/gl/GlDevice.h"

namespace engine::gl {

void GlDevice::Reset() {
    // Front faces run clockwise as seen, the world's convention for every mesh.
    gl.FrontFace(GL_CW);
    gl.DepthFunc(GL_LEQUAL);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Only the amounts are set here; they take effect while SetPolygonOffset has the offset
    // enabled.
    gl.PolygonOffset(2.0f, 4.0f);
    // Rows of pixels are tightly packed. With GL's default alignment of 4, a 3-byte row would be
    // read as if it took 4 bytes, and the rows after it would shift.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    program_ = vao_ = framebuffer_ = 0;
    gl.UseProgram(0);
    gl.BindVertexArray(0);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    activeUnit_ = -1;
    textures_.fill(0);
    viewport_ = {-1, -1, -1, -1};
    // -1 means unknown: it equals neither 0 nor 1, so the next request for an on/off state reaches
    // GL whatever the context holds.
    blend_ = cull_ = depthTest_ = depthWrite_ = polygonOffset_ = colorWrite_ = -1;
}

void GlDevice::UseProgram(GLuint program) {
    if (program == program_) return;
    program_ = program;
    gl.UseProgram(program);
    Changed();
}

void GlDevice::BindVertexArray(GLuint vao) {
    if (vao == vao_) return;
    vao_ = vao;
    gl.BindVertexArray(vao);
    Changed();
}

void GlDevice::SelectUnit(int unit) {
    if (activeUnit_ == unit) return;
    gl.ActiveTexture(GL_TEXTURE0 + unit);
    activeUnit_ = unit;
}

void GlDevice::BindTexture(int unit, GLuint texture) {
    if (textures_[unit] == texture) return;
    SelectUnit(unit);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    textures_[unit] = texture;
    Changed();
}

void GlDevice::BindForUpload(GLuint texture) {
    // BindTexture skips a unit that already holds the texture and then leaves whichever unit
    // was active before. A glyph page uploaded again stays cached on the upload unit, so its
    // new pixels went to the texture of the last unit used instead (after a post pass, the
    // frame's own colour texture), and the page kept its old pixels.
    SelectUnit(UPLOAD_UNIT);
    BindTexture(UPLOAD_UNIT, texture);
}

void GlDevice::ForgetTexture(GLuint texture) {
    for (GLuint& bound : textures_) {
        // A marker and not 0, so that a later request to bind 0 is still sent. It also matters
        // when GL hands a deleted name out again: the new texture must not look already bound.
        if (bound == texture) bound = 0xFFFFFFFFu;
    }
}

void GlDevice::BindFramebuffer(GLuint framebuffer) {
    if (framebuffer == framebuffer_) return;
    framebuffer_ = framebuffer;
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Changed();
}

void GlDevice::SetViewport(int x, int y, int width, int height) {
    std::array<int, 4> wanted{x, y, width, height};
    if (wanted == viewport_) return;
    viewport_ = wanted;
    gl.Viewport(x, y, width, height);
    Changed();
}

void GlDevice::SetBlend(BlendMode blend) {
    int wanted = blend == BlendMode::ALPHA ? 1 : 0;
    if (wanted == blend_) return;
    blend_ = wanted;
    wanted ? gl.Enable(GL_BLEND) : gl.Disable(GL_BLEND);
    Changed();
}

void GlDevice::SetCull(CullMode cull) {
    int wanted = int(cull);
    if (wanted == cull_) return;
    if (cull == CullMode::NONE) {
        gl.Disable(GL_CULL_FACE);
    } else {
        gl.Enable(GL_CULL_FACE);
        gl.CullFace(cull == CullMode::BACK ? GL_BACK : GL_FRONT);
    }
    cull_ = wanted;
    Changed();
}

void GlDevice::SetDepth(bool test, bool write) {
    if (int(test) != depthTest_) {
        test ? gl.Enable(GL_DEPTH_TEST) : gl.Disable(GL_DEPTH_TEST);
        depthTest_ = test;
        Changed();
    }
    if (int(write) != depthWrite_) {
        gl.DepthMask(write ? GL_TRUE : GL_FALSE);
        depthWrite_ = write;
        Changed();
    }
}

void GlDevice::SetPolygonOffset(bool on) {
    if (int(on) == polygonOffset_) return;
    on ? gl.Enable(GL_POLYGON_OFFSET_FILL) : gl.Disable(GL_POLYGON_OFFSET_FILL);
    polygonOffset_ = on;
    Changed();
}

void GlDevice::SetColorWrite(bool on) {
    if (int(on) == colorWrite_) return;
    GLboolean flag = on ? GL_TRUE : GL_FALSE;
    gl.ColorMask(flag, flag, flag, flag);
    colorWrite_ = on;
    Changed();
}

void GlDevice::SetScissor(bool on, int x, int y, int width, int height) {
    if (on) {
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(x, y, width, height);
    } else {
        gl.Disable(GL_SCISSOR_TEST);
    }
    Changed();
}

void GlDevice::CopyColour(GLuint from, GLuint to, int x, int y, int width, int height) {
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, from);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    gl.BlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit needed separate read and draw targets, but the cache tracks a single framebuffer,
    // so both are brought back to the same one.
    gl.BindFramebuffer(GL_FRAMEBUFFER, to);
    framebuffer_ = to;
    Changed();
}

void GlDevice::Clear(bool colour, bool depth, float r, float g, float b, float a) {
    GLbitfield mask = 0;
    if (colour) {
        // GL clears obey the colour mask, so a mask left off by an earlier pass would make this
        // clear do nothing.
        SetColorWrite(true);
        gl.ClearColor(r, g, b, a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // Depth clears obey the depth mask in the same way. The test keeps its current setting; an
        // unknown one (-1) becomes off.
        SetDepth(depthTest_ == 1, true);
        gl.ClearDepthf(1.0f);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) gl.Clear(mask);
}

void GlDevice::DrawIndexed(int indexCount, int firstIndex) {
    // GL takes a byte offset into the bound index buffer: firstIndex 6 becomes 24.
    gl.DrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                    reinterpret_cast<const void*>(uintptr_t(firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3;
}

void GlDevice::DrawFullscreenTriangle() {
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    stats_.triangles += 1;
}

}  // namespace engine::gl
