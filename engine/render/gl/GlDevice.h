#pragma once

#include <array>

#include "engine/render/RenderStats.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlApi.h"

namespace engine::gl {

// The GL state layer: every state change of the renderer goes through here and is skipped
// when the state already holds, and every change and draw is counted.
class GlDevice {
public:
    static constexpr int TEXTURE_UNITS = 8;
    static constexpr int UPLOAD_UNIT = TEXTURE_UNITS - 1;  // no material slot samples it

    GlDevice(const GlApi& api, RenderStats& stats) : gl(api), stats_(stats) {}

    // Sets the fixed state the renderer relies on (clockwise front faces) and forgets the cache.
    void Reset();

    void UseProgram(GLuint program);
    void BindVertexArray(GLuint vao);
    void BindTexture(int unit, GLuint texture);
    // Binds a texture on the upload unit and makes that unit the active one, so the TexImage2D
    // and TexParameteri calls that follow change this texture and no other.
    void BindForUpload(GLuint texture);
    void BindFramebuffer(GLuint framebuffer);
    void SetViewport(int x, int y, int width, int height);
    void SetBlend(BlendMode blend);
    void SetCull(CullMode cull);
    void SetDepth(bool test, bool write);
    void SetPolygonOffset(bool on);
    void SetColorWrite(bool on);
    // Limits clears and draws to a rectangle, or lifts the limit.
    void SetScissor(bool on, int x, int y, int width, int height);
    // Copies the colour of a rectangle of one framebuffer to the origin of another; leaves the
    // destination bound.
    void CopyColour(GLuint from, GLuint to, int x, int y, int width, int height);
    // Clears colour and/or depth of the bound target.
    void Clear(bool colour, bool depth, float r, float g, float b, float a);
    void DrawIndexed(int indexCount, int firstIndex);
    void DrawFullscreenTriangle();
    // Forgets which texture is bound (after a texture was deleted or uploaded elsewhere).
    void ForgetTexture(GLuint texture);

    const GlApi& gl;

private:
    void Changed() { ++stats_.stateChanges; }
    void SelectUnit(int unit);

    RenderStats& stats_;
    GLuint program_ = 0;
    GLuint vao_ = 0;
    GLuint framebuffer_ = 0;
    int activeUnit_ = -1;
    std::array<GLuint, TEXTURE_UNITS> textures_{};
    std::array<int, 4> viewport_{-1, -1, -1, -1};
    int blend_ = -1;
    int cull_ = -1;
    int depthTest_ = -1;
    int depthWrite_ = -1;
    int polygonOffset_ = -1;
    int colorWrite_ = -1;
};

}  // namespace engine::gl
