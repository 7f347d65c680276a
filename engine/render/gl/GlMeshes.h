#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/GlApi.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

class GlDevice;

// The GPU buffers of one mesh: interleaved vertices and 32-bit indices.
struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    size_t vertexCapacity = 0;  // bytes
    size_t indexCapacity = 0;
    uint64_t revision = 0;
};

// Mirrors meshes on the GPU: uploads a mesh the first time it is drawn and again only when its
// revision moved, refilling the same buffers when the new contents fit.
class GlMeshes {
public:
    GlMeshes(GlDevice& device, RenderStats& stats) : device_(device), stats_(stats) {}
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    // The up-to-date buffers of a mesh, with its vertex array bound.
    const GlMesh& Bind(const Mesh& mesh);
    // Frees the buffers of a mesh that no longer exists.
    void Release(uint64_t meshId);

private:
    void Upload(const Mesh& mesh, GlMesh& buffers);
    void Fill(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes, bool dynamic);

    GlDevice& device_;
    RenderStats& stats_;
    std::unordered_map<uint64_t, GlMesh> meshes_;
};

}  // namespace engine::gl
