/*
 * Keeps one set of GL buffers per mesh id. Bind creates the set on first use, binds its vertex
 * array and compares revisions; when they differ, Upload packs the mesh into interleaved vertices
 * and Fill writes both buffers, in place if they are large enough. Bindings of vertex arrays go
 * through GlDevice so its cache stays right, while buffer bindings are not cached and go straight
 * to GL.
 */
#include "engine/render/gl/GlMeshes.h"

#include <algorithm>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlDevice.h"

namespace engine::gl {
namespace {

// One vertex as the shaders read it: attributes 0 to 3.
struct PackedVertex {
    // 32 bytes of floats and 4 of colour make a 36-byte vertex. The attribute setup in Bind reads
    // these offsets, so a changed field needs its pointer call changed too.
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t colour[4];
};

uint8_t ToByte(float value) {
    // Adding 0.5 rounds to the nearest byte instead of down: 0.5 gives 128, 1.0 gives 255.
    return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::vector<PackedVertex> Pack(const MeshData& data) {
    std::vector<PackedVertex> packed(data.VertexCount());
    for (size_t i = 0; i < packed.size(); ++i) {
        PackedVertex& v = packed[i];
        const glm::vec3& p = data.positions[i];
        // Normals and texture coordinates may be shorter than the positions; the vertices past
        // their end get an upward normal and (0, 0).
        glm::vec3 n = i < data.normals.size() ? data.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        glm::vec2 uv = i < data.uv0.size() ? data.uv0[i] : glm::vec2(0.0f);
        glm::vec4 c = data.ColorAt(i);
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }
    return packed;
}

}  // namespace

// Makes GL calls through the device, so the device and its context must still be alive here.
GlMeshes::~GlMeshes() {
    for (auto& [id, buffers] : meshes_) {
        device_.gl.DeleteVertexArrays(1, &buffers.vao);
        GLuint names[2] = {buffers.vertexBuffer, buffers.indexBuffer};
        device_.gl.DeleteBuffers(2, names);
    }
}

const GlMesh& GlMeshes::Bind(const Mesh& mesh) {
    auto [it, created] = meshes_.try_emplace(mesh.Id());
    GlMesh& buffers = it->second;
    if (created) {
        const GlApi& gl = device_.gl;
        gl.GenVertexArrays(1, &buffers.vao);
        gl.GenBuffers(1, &buffers.vertexBuffer);
        gl.GenBuffers(1, &buffers.indexBuffer);
        // Has to come before the calls below: the vertex array records the attribute pointers and
        // the index buffer binding, so a later draw needs only the array bound.
        device_.BindVertexArray(buffers.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
        const GLsizei stride = sizeof(PackedVertex);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        gl.EnableVertexAttribArray(3);
        // GL_TRUE makes the shader see bytes 0 to 255 as 0.0 to 1.0.
        gl.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, colour)));
    }
    device_.BindVertexArray(buffers.vao);
    if (buffers.revision != mesh.Revision()) {
        Upload(mesh, buffers);
        buffers.revision = mesh.Revision();
    }
    return buffers;
}

void GlMeshes::Upload(const Mesh& mesh, GlMesh& buffers) {
    const MeshData& data = mesh.Data();
    std::vector<PackedVertex> vertices = Pack(data);
    // The vertex array is bound, so the element buffer binding is part of it already.
    Fill(GL_ARRAY_BUFFER, buffers.vertexBuffer, buffers.vertexCapacity, vertices.data(),
         vertices.size() * sizeof(PackedVertex), mesh.IsDynamic());
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer, buffers.indexCapacity, data.indices.data(),
         data.indices.size() * sizeof(uint32_t), mesh.IsDynamic());
    ++stats_.meshUploads;
}

void GlMeshes::Fill(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes, bool dynamic) {
    const GlApi& gl = device_.gl;
    gl.BindBuffer(target, buffer);
    if (bytes <= capacity && bytes > 0) {
        gl.BufferSubData(target, 0, GLsizeiptr(bytes), data);
        return;
    }
    if (bytes == 0 && capacity > 0) return;  // an emptied mesh keeps its storage for the next fill
    // Dynamic meshes get headroom so a chunk that grows by a few faces is refilled in place.
    capacity = dynamic ? bytes + bytes / 2 : bytes;
    ++stats_.bufferAllocations;
    gl.BufferData(target, GLsizeiptr(capacity), nullptr, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    if (bytes > 0) gl.BufferSubData(target, 0, GLsizeiptr(bytes), data);
}

void GlMeshes::Release(uint64_t meshId) {
    auto it = meshes_.find(meshId);
    if (it == meshes_.end()) return;
    // Deleting a bound array makes GL fall back to 0 unnoticed by the device's cache; a new array
    // given the same name would then be taken as already bound.
    if (it->second.vao) device_.BindVertexArray(0);
    device_.gl.DeleteVertexArrays(1, &it->second.vao);
    GLuint names[2] = {it->second.vertexBuffer, it->second.indexBuffer};
    device_.gl.DeleteBuffers(2, names);
    meshes_.erase(it);
}

}  // namespace engine::gl
