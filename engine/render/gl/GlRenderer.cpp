/*
 * Draws each camera's view of a list of items through OpenGL, with one directional shadow map and
 * an optional full-screen effect. BeginFrame comes first, since it sets the window size and frees
 * what was released. RenderCamera then draws the casters from the light, binds and clears the
 * camera's target, draws the ordered items, and passes a scratch picture through the effect if
 * there is one. Fields such as passStamp_, lighting_ and viewProjection_ carry the current
 * camera's state to Draw. Framebuffer, texture and fixed state changes go through device_, while
 * uniforms and object creation call api_ directly.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Rotation.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlTextures.h"

namespace engine::gl {
namespace {

constexpr int SHADOW_MAP_SIZE = 1024;  // fitted to the shadowed view, so texels stay well under a block
constexpr int SHADOW_UNIT = GlDevice::TEXTURE_UNITS - 2;  // material slots use the units below
// Key of the one scratch target all post effect cameras share, so cameras with different viewport
// sizes remake it as they take turns.
constexpr int POST_SCRATCH = 1;
// Depth of the picture a post effect waits for, as deep as the window's own: at the game's
// distance 16 bits cannot tell a rug, a painting or a pane from the surface a few hundredths of a
// cell behind it, and the two show through each other in stripes.
constexpr int POST_DEPTH_BITS = 24;

// Here bs_ViewProj receives the light's matrix, not a camera's.
const char* const SHADOW_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 bs_Model;
uniform mat4 bs_ViewProj;
void main() { gl_Position = bs_ViewProj * bs_Model * vec4(a_position, 1.0); }
)";
// Writes no colour: the depth that rasterising leaves behind is the whole result.
const char* const SHADOW_FRAGMENT = R"(#version 300 es
precision mediump float;
void main() {}
)";

// A box in world space: around the shadow casters, or around the part of a view that gets shadows.
struct CasterBox {
    // Starts inside out, so the first point added becomes both corners and a box without points
    // counts as empty.
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
    // A flat box or a single point has min equal to max and is not empty.
    bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    void Add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Takes all eight corners through the model matrix, because a rotation can make any of them
    // the outermost. The bits of the number pick the signs: corner 5, binary 101, is (+1, -1, +1).
    void Add(const DrawItem& item) {
        const Bounds& b = item.mesh->Data().bounds;
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 offset((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
            Add(glm::vec3(item.model * glm::vec4(b.center + offset * b.extents, 1.0f)));
        }
    }
};

// The box around the part of the camera's view within the shadow distance.
CasterBox ShadowedView(const CameraView& camera, float aspect, float distance) {
    CameraView near = camera;
    // At least twice the near distance, so the shortened view keeps some depth, but not past the
    // camera's own far plane. With near 0.1, far 100 and a shadow distance of 40 it ends at 40;
    // with a distance of 0 it ends at 0.2.
    near.farClip = std::min(camera.farClip, std::max(distance, camera.nearClip * 2.0f));
    // The inverse takes the corners of GL's clip cube, -1 to 1 on each axis, back into the world.
    glm::mat4 toWorld = glm::inverse(near.ProjectionMatrix(aspect) * near.ViewMatrix());
    CasterBox box;
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec4 p = toWorld * glm::vec4((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1, 1);
        // A perspective inverse leaves w different from 1, so the division is what gives the real
        // position.
        box.Add(glm::vec3(p) / p.w);
    }
    return box;
}

// The box around another box's corners after a change of frame.
CasterBox InFrame(const CasterBox& box, const glm::mat4& frame) {
    // The result is aligned to the new frame's axes, so after a rotation it can be larger than the
    // box it came from. There is no division by w, so the frame must not be a perspective matrix.
    CasterBox moved;
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                    (corner & 4) ? box.max.z : box.min.z);
        moved.Add(glm::vec3(frame * glm::vec4(p, 1.0f)));
    }
    return moved;
}

// Only what a camera draws casts shadows in its picture, so an interface camera makes no map.
bool CastsShadow(const DrawItem& item, uint32_t cullingMask) {
    // The range is tested before the shift, since shifting a 32-bit mask by a negative amount or
    // by 32 and more is undefined. Layer 3 needs bit 3, the value 8, in the mask.
    bool onLayer = item.layer >= 0 && item.layer < 32 && (cullingMask >> item.layer & 1u);
    // The null tests come before the uses of mesh and material; RenderShadowMap relies on them
    // when it adds and draws the items that pass.
    return onLayer && item.castShadows && item.mesh && item.material && item.material->GetShader().castsShadows &&
           !item.mesh->Data().indices.empty();
}

// Needs the GL context current from construction to destruction. It handles one camera at a time,
// as the per-camera fields hold a single set of values.
class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(const GlApi& api)
        : api_(api), device_(api_, stats_), programs_(api_), meshes_(device_, stats_), textures_(device_, stats_) {
        device_.Reset();
        api_.GenVertexArrays(1, &emptyVao_);
        white_ = Texture::Solid({255, 255, 255, 255});
        MakeShadowMap();
        // Comes last: when the shadow map throws, the destructor does not run, and nothing would
        // switch the listening off again.
        GpuResource::SetReleaseListening(true);
    }

    // Frees only the objects made directly here. The helpers free theirs afterwards, in their own
    // destructors, while device_ and api_ still exist.
    ~GlRenderer() override {
        GpuResource::SetReleaseListening(false);
        api_.DeleteVertexArrays(1, &emptyVao_);
        api_.DeleteFramebuffers(1, &shadowFramebuffer_);
        api_.DeleteTextures(1, &shadowMap_);
    }

    void BeginFrame(int width, int height) override {
        stats_ = RenderStats{};
        // A minimised window may report 0, so sizes are kept at 1 or more.
        screenWidth_ = std::max(width, 1);
        screenHeight_ = std::max(height, 1);
        // Deletion waits until here, between frames. An id does not tell its kind, so each helper
        // is asked.
        for (uint64_t id : GpuResource::TakeReleased()) {
            meshes_.Release(id);
            textures_.Release(id);
        }
    }

    // Whatever items, camera and lighting refer to has to live until this returns; the pointer to
    // the lighting is dropped at the end.
    void RenderCamera(const CameraView& camera, std::span<const DrawItem> items,
                      const SceneLighting& lighting) override {
        ++stats_.cameras;
        stats_.itemsSubmitted += int(items.size());
        // A new stamp makes the one held by every program stale, so Draw sends the camera's
        // uniforms again on a program's first use in this pass. Counting before any drawing keeps
        // 0 for programs that have received none.
        ++passStamp_;
        lighting_ = &lighting;
        TargetInfo final = TargetOf(camera);
        ViewportRect rect = camera.PixelViewport(final.width, final.height);
        // Taken from the viewport, not the whole target: a 960 by 1080 half of a 1920 wide window
        // gives 0.89.
        float aspect = float(rect.width) / float(rect.height);
        // Runs before the camera's target is bound, because it binds its own framebuffer and
        // viewport.
        shadowsOn_ = RenderShadowMap(items, lighting, camera.cullingMask,
                                     ShadowedView(camera, aspect, lighting.settings.shadowDistance));

        bool post = camera.postEffect != nullptr;
        // The scratch target is as large as the viewport, not the target, so drawing into it
        // starts at 0, 0.
        const GlTarget* scratch = post ? &textures_.Scratch(POST_SCRATCH, rect.width, rect.height, POST_DEPTH_BITS) : nullptr;
        if (post) {
            // A camera that keeps what earlier cameras drew passes that through its effect too.
            if (camera.clearFlags != ClearFlags::SOLID_COLOR) {
                device_.CopyColour(final.framebuffer, scratch->framebuffer, rect.x, rect.y, rect.width, rect.height);
            }
            device_.BindFramebuffer(scratch->framebuffer);
            device_.SetViewport(0, 0, rect.width, rect.height);
            ClearFor(camera, {0, 0, rect.width, rect.height}, false);
        } else {
            device_.BindFramebuffer(final.framebuffer);
            device_.SetViewport(rect.x, rect.y, rect.width, rect.height);
            // GL's clear ignores the viewport, so a camera covering only part of its target needs
            // the scissor to spare the rest.
            ClearFor(camera, rect, rect.x != 0 || rect.y != 0 || rect.width != final.width || rect.height != final.height);
        }

        viewProjection_ = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
        cameraPosition_ = camera.position;
        // The order holds indices into items, so the items themselves are not moved or copied.
        for (uint32_t index : OrderDrawItems(camera, aspect, items, stats_.itemsCulled)) Draw(items[index]);

        if (post) {
            device_.BindFramebuffer(final.framebuffer);
            // The effect fills this viewport only, and the rest of the target keeps its picture.
            device_.SetViewport(rect.x, rect.y, rect.width, rect.height);
            DrawPost(*camera.postEffect, scratch->colour);
        }
        lighting_ = nullptr;
    }

    // Leaves the window's framebuffer bound for whatever follows, even when the last camera drew
    // into a texture.
    void EndFrame() override { device_.BindFramebuffer(0); }

    // Reads the window at the size given to BeginFrame. Call it before the buffers are swapped, as
    // the back buffer's contents may be undefined afterwards.
    Image CaptureFrame() override { return ReadPixels(0, screenWidth_, screenHeight_); }

    Image ReadRenderTexture(const RenderTexture& texture) override {
        // Makes the framebuffer first if the texture has not been drawn to yet.
        const GlTarget& target = textures_.Target(texture);
        return ReadPixels(target.framebuffer, target.width, target.height);
    }

    void WaitForGpu() override { api_.Finish(); }

    bool DrawsPixels() const override { return true; }

private:
    struct TargetInfo {
        GLuint framebuffer;
        int width;
        int height;
    };

    TargetInfo TargetOf(const CameraView& camera) {
        // Framebuffer 0 is the window.
        if (!camera.targetTexture) return {0, screenWidth_, screenHeight_};
        const GlTarget& target = textures_.Target(*camera.targetTexture);
        return {target.framebuffer, target.width, target.height};
    }

    // Clears what the camera's flags ask for, only inside its viewport.
    void ClearFor(const CameraView& camera, const ViewportRect& rect, bool partial) {
        if (camera.clearFlags == ClearFlags::NOTHING) return;
        const Color& c = camera.backgroundColor;
        if (partial) device_.SetScissor(true, rect.x, rect.y, rect.width, rect.height);
        // Depth is cleared for every flag but NOTHING, colour only for SOLID_COLOR.
        device_.Clear(camera.clearFlags == ClearFlags::SOLID_COLOR, true, c.r, c.g, c.b, c.a);
        // Left on, the scissor would also cut off later drawing.
        if (partial) device_.SetScissor(false, 0, 0, 0, 0);
    }

    // Makes a framebuffer with a depth texture alone, which the item shaders can then sample.
    void MakeShadowMap() {
        api_.GenTextures(1, &shadowMap_);
        device_.BindTexture(SHADOW_UNIT, shadowMap_);
        api_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE, 0,
                        GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // Without a comparison mode, GL ES 3 treats a depth texture with linear filtering as
        // incomplete, so nearest is required.
        api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        api_.GenFramebuffers(1, &shadowFramebuffer_);
        device_.BindFramebuffer(shadowFramebuffer_);
        api_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
        // There is no colour attachment, so drawing and reading colour are both turned off; some
        // drivers otherwise call the framebuffer incomplete.
        GLenum none = GL_NONE;
        api_.DrawBuffers(1, &none);
        api_.ReadBuffer(GL_NONE);
        if (api_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the shadow map framebuffer is incomplete");
        }
        device_.BindFramebuffer(0);
    }

    // Draws the casters into the shadow map from the light; false when there is no shadow.
    bool RenderShadowMap(std::span<const DrawItem> items, const SceneLighting& lighting, uint32_t cullingMask,
                         const CasterBox& view) {
        const DirectionalLight& light = lighting.light;
        // Every early return leaves shadowMatrix_ as it was. That does no harm, since the false
        // result makes Draw send 0 for bs_ShadowOn.
        if (lighting.settings.shadows == ShadowQuality::NONE || !light.present || !light.castsShadows) return false;
        CasterBox box;
        for (const DrawItem& item : items) {
            if (CastsShadow(item, cullingMask)) box.Add(item);
        }
        if (box.Empty()) return false;

        // In the light's frame (its +z along the light): across the light the map covers where
        // the casters and the shadowed view overlap; along it, every caster up to the far side
        // of the view, since a caster above the view still shades it.
        glm::quat turn = Rotation::LookRotation(light.direction, std::abs(light.direction.y) > 0.99f
                                                                    ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
        // The turn takes +z to the light's direction, so its inverse takes the world into the
        // light's frame. For a light nearly straight up or down, such as (0, -1, 0), the up vector
        // is z, because y would be parallel to the direction.
        glm::mat4 toLight = glm::mat4_cast(glm::inverse(turn));
        CasterBox casters = InFrame(box, toLight), seen = InFrame(view, toLight);
        // Covering only the overlap spends the texels where shadows can be seen. Casters from -10
        // to 30 and a view from 0 to 20 give 0 to 20, about 0.02 units per texel over 1024 texels.
        glm::vec2 low = glm::max(glm::vec2(casters.min), glm::vec2(seen.min));
        glm::vec2 high = glm::min(glm::vec2(casters.max), glm::vec2(seen.max));
        // Half a unit of margin keeps surfaces on the boundary from being clipped. Casters from 2
        // to 40 with the view ending at 25 give 1.5 to 25.5.
        float nearZ = casters.min.z - 0.5f, farZ = std::min(casters.max.z, seen.max.z) + 0.5f;
        // Without an overlap no caster can shade the view, and the projection below would divide
        // by zero or flip.
        if (low.x >= high.x || low.y >= high.y || nearZ >= farZ) return false;
        // Left-handed because the light looks along +z in its own frame, and with depths from -1
        // to 1 as GL's clip space has them.
        shadowMatrix_ = glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearZ, farZ) * toLight;

        device_.BindFramebuffer(shadowFramebuffer_);
        device_.SetViewport(0, 0, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE);
        // GL's depth clear obeys the depth write mask, so writing has to be on before the clear.
        device_.SetDepth(true, true);
        device_.Clear(false, true, 0, 0, 0, 0);
        device_.SetBlend(BlendMode::OPAQUE);
        // Both sides cast, so an open or single-sided mesh shades whichever way it faces the
        // light.
        device_.SetCull(CullMode::NONE);
        // Shifts the stored depths slightly, so that a lit surface does not shade itself in
        // patches.
        device_.SetPolygonOffset(true);
        device_.SetColorWrite(false);
        GlProgram& program = programs_.Internal("ShadowCaster", SHADOW_VERTEX, SHADOW_FRAGMENT);
        device_.UseProgram(program.id);
        SetMatrix(program, "bs_ViewProj", shadowMatrix_);
        for (const DrawItem& item : items) {
            // The same test as for the box, then the map's own volume: a caster that widened the
            // box may still lie outside the overlap.
            if (!CastsShadow(item, cullingMask) || OutsideFrustum(item, shadowMatrix_)) continue;
            SetMatrix(program, "bs_Model", item.model);
            const GlMesh& buffers = meshes_.Bind(*item.mesh);
            (void)buffers;
            DrawSubmesh(item);
            ++stats_.shadowDrawCalls;
        }
        // Draw sets blending, culling and depth for each item but neither of these two, so they
        // must be put back here.
        device_.SetPolygonOffset(false);
        device_.SetColorWrite(true);
        return true;
    }

    void DrawSubmesh(const DrawItem& item) {
        const MeshData& data = item.mesh->Data();
        // The negative test comes before the cast, which would turn -1 into a huge number. An
        // index out of range draws nothing.
        if (item.submesh < 0 || size_t(item.submesh) >= data.SubMeshCount()) return;
        SubMesh part = data.GetSubMesh(size_t(item.submesh));
        if (part.indexCount > 0) device_.DrawIndexed(int(part.indexCount), int(part.indexStart));
    }

    // Needs an item with both mesh and material. Uniforms stay in a program between draws, so this
    // sends only what its stamp and material record show to be out of date.
    void Draw(const DrawItem& item) {
        const Material& material = *item.material;
        const Shader& shader = material.GetShader();
        GlProgram& program = programs_.Get(material.ShaderPtr());
        device_.UseProgram(program.id);
        if (program.passStamp != passStamp_) {
            SetPassUniforms(program);
            program.passStamp = passStamp_;
            // Forgetting the material makes its values go out again in each pass, so an address
            // kept from an earlier pass is not compared with a material that may since have taken
            // its place.
            program.material = nullptr;
        }
        BindMaterial(program, material, 0);
        SetMatrix(program, "bs_Model", item.model);
        SetNormalMatrix(program, item.model);
        // Sent for each item, as receivers and non-receivers can share a program.
        SetFloat(program, "bs_ShadowOn", shadowsOn_ && item.receiveShadows ? 1.0f : 0.0f);
        device_.SetBlend(shader.blend);
        device_.SetCull(shader.cull);
        device_.SetDepth(shader.depthTest, shader.depthWrite);
        meshes_.Bind(*item.mesh);
        DrawSubmesh(item);
    }

    // Expects the destination framebuffer and viewport to be bound already. It sends the
    // material's values and the frame, but none of the camera's uniforms.
    void DrawPost(const Material& material, GLuint source) {
        GlProgram& program = programs_.Get(material.ShaderPtr());
        device_.UseProgram(program.id);
        program.material = nullptr;  // its "_MainTex" is the frame, not the material's value
        BindMaterial(program, material, source);
        device_.SetBlend(BlendMode::OPAQUE);
        device_.SetCull(CullMode::NONE);
        // The destination's depth is neither tested nor changed.
        device_.SetDepth(false, false);
        // A core profile refuses to draw without a vertex array, even when no attribute is read.
        device_.BindVertexArray(emptyVao_);
        device_.DrawFullscreenTriangle();
    }

    // Binds a material's textures and sends its values when the program holds other ones.
    // A nonzero frameSource stands in for the material's "_MainTex" (the post pass).
    void BindMaterial(GlProgram& program, const Material& material, GLuint frameSource) {
        // Values live in the program and can be skipped when unchanged. Textures sit on units that
        // other materials reuse, so they are bound every time.
        bool upload = program.material != &material || program.materialRevision != material.Revision();
        int unit = 0;
        for (const auto& [name, value] : material.Values()) {
            if (const float* f = std::get_if<float>(&value)) {
                if (upload) SetFloat(program, name, *f);
            } else if (const glm::vec4* v = std::get_if<glm::vec4>(&value)) {
                if (upload) SetVector(program, name, *v);
            } else if (unit < SHADOW_UNIT) {
                GLint location = programs_.Location(program, name);
                // A texture the shader does not use takes no unit: of three textures with the
                // second unused, the others get 0 and 1. The same material at the same revision
                // gives the same numbering, so the samplers sent earlier still match.
                if (location < 0) continue;
                device_.BindTexture(unit, frameSource && name == "_MainTex" ? frameSource : TextureOf(value));
                if (upload) {
                    api_.Uniform1i(location, unit);
                    ++stats_.uniformUploads;
                }
                ++unit;
            }
        }
        if (!frameSource) {
            program.material = &material;
            program.materialRevision = material.Revision();
        }
    }

    // An empty texture slot of either kind falls back to white, which leaves a colour multiplied
    // by it unchanged.
    GLuint TextureOf(const MaterialValue& value) {
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value); texture && *texture) {
            return textures_.Get(**texture);
        }
        if (const auto* target = std::get_if<std::shared_ptr<RenderTexture>>(&value); target && *target) {
            return textures_.Target(**target).colour;
        }
        return textures_.Get(*white_);
    }

    // Called by Draw once per program and pass, while lighting_ is set.
    void SetPassUniforms(GlProgram& program) {
        const DirectionalLight& light = lighting_->light;
        const RenderSettings& settings = lighting_->settings;
        SetMatrix(program, "bs_ViewProj", viewProjection_);
        SetVec3(program, "bs_CameraPos", cameraPosition_);
        // Normalising a zero vector would give NaN, so a light without direction points straight
        // down.
        glm::vec3 direction = glm::length(light.direction) > 0 ? glm::normalize(light.direction) : glm::vec3(0, -1, 0);
        SetVec3(program, "bs_LightDir", direction);
        // An absent light is sent as black, which leaves the ambient colour to light the scene.
        glm::vec4 lightColour = light.present ? light.colour.ToVec4() * light.intensity : glm::vec4(0.0f);
        SetVector(program, "bs_LightColor", lightColour);
        SetVector(program, "bs_Ambient", settings.ambient.ToVec4());
        SetVector(program, "bs_FogColor", settings.fog.colour.ToVec4());
        SetVec3(program, "bs_Fog", {settings.fog.start, settings.fog.end, settings.fog.enabled ? 1.0f : 0.0f});
        SetMatrix(program, "bs_ShadowMatrix", shadowMatrix_);
        GLint shadowSampler = programs_.Location(program, "bs_ShadowMap");
        // Materials bind only below SHADOW_UNIT, so binding the map here lasts for the pass.
        if (shadowSampler >= 0) {
            api_.Uniform1i(shadowSampler, SHADOW_UNIT);
            device_.BindTexture(SHADOW_UNIT, shadowMap_);
        }
    }

    // Like the setters below, it writes to the program in use, so UseProgram has to come first. A
    // uniform the shader lacks is skipped and not counted.
    void SetFloat(GlProgram& program, const std::string& name, float value) {
        GLint location = programs_.Location(program, name);
        if (location < 0) return;
        api_.Uniform1f(location, value);
        ++stats_.uniformUploads;
    }
    void SetVec3(GlProgram& program, const std::string& name, const glm::vec3& value) {
        GLint location = programs_.Location(program, name);
        if (location < 0) return;
        api_.Uniform3fv(location, 1, glm::value_ptr(value));
        ++stats_.uniformUploads;
    }
    void SetVector(GlProgram& program, const std::string& name, const glm::vec4& value) {
        GLint location = programs_.Location(program, name);
        if (location < 0) return;
        api_.Uniform4fv(location, 1, glm::value_ptr(value));
        ++stats_.uniformUploads;
    }
    void SetMatrix(GlProgram& program, const std::string& name, const glm::mat4& value) {
        GLint location = programs_.Location(program, name);
        if (location < 0) return;
        // No transpose: glm stores matrices by columns, as GL expects.
        api_.UniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
        ++stats_.uniformUploads;
    }
    void SetNormalMatrix(GlProgram& program, const glm::mat4& model) {
        GLint location = programs_.Location(program, "bs_NormalMatrix");
        if (location < 0) return;
        // The inverse transpose keeps normals perpendicular under uneven scaling: a model
        // stretched by 2 along x halves the normal's x.
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        api_.UniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(normal));
        ++stats_.uniformUploads;
    }

    Image ReadPixels(GLuint framebuffer, int width, int height) {
        device_.BindFramebuffer(framebuffer);
        Image image(width, height);
        // Four bytes per pixel make every row a multiple of 4, so GL's default row alignment adds
        // no padding.
        api_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // GL returns the bottom row first, while images keep the top row first.
        image.FlipVertically();
        return image;
    }

    // The order of these members matters: the helpers hold references to api_ and device_, which
    // must be built before them and destroyed after them.
    GlApi api_;
    GlDevice device_;
    GlPrograms programs_;
    GlMeshes meshes_;
    GlTextures textures_;
    std::shared_ptr<Texture> white_;
    GLuint emptyVao_ = 0;
    GLuint shadowMap_ = 0;
    GLuint shadowFramebuffer_ = 0;
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    uint64_t passStamp_ = 0;
    const SceneLighting* lighting_ = nullptr;
    bool shadowsOn_ = false;
    // From the world into the shadow map's clip space; only meaningful while shadowsOn_ is true.
    glm::mat4 shadowMatrix_{1.0f};
    glm::mat4 viewProjection_{1.0f};
    glm::vec3 cameraPosition_{0.0f};
};

// The user pointer has to be the Window that the overload below passes.
void* WindowLoader(const char* name, void* user) {
    return static_cast<const Window*>(user)->GetProcAddress(name);
}

}  // namespace
}  // namespace engine::gl

namespace engine {

// The context must be current here, since the renderer makes GL objects at once. It keeps its own
// copy of the function table, so the local one may go.
std::unique_ptr<Renderer> CreateGlRenderer(GlProcLoader loader, void* user) {
    gl::GlApi api;
    api.Load(loader, user);
    return std::make_unique<gl::GlRenderer>(api);
}

std::unique_ptr<Renderer> CreateGlRenderer(const Window& window) {
    // The const is dropped only to fit the void pointer; WindowLoader puts it back.
    return CreateGlRenderer(&gl::WindowLoader, const_cast<Window*>(&window));
}

}  // namespace engine
