/*
 * Checks, edits and merges triangle meshes held as parallel vertex lists plus one index list. An
 * empty optional list means a default, and an empty submesh list means a single submesh over all
 * indices, so readers go through ColorAt, SubMeshCount and GetSubMesh instead of the raw lists.
 * Validate guards the paths that index vertices without checks: RecalculateNormals and Combine
 * call it first. Bounds and normals are not updated by edits; they change when the recalculating
 * methods are called.
 */
#include "engine/core/MeshData.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

const glm::vec4 WHITE(1.0f);

// Zero passes because these attribute lists are optional.
void CheckLength(std::size_t size, std::size_t vertices, const char* name) {
    if (size != 0 && size != vertices) {
        throw MeshError(std::string("mesh: ") + name + " has " + std::to_string(size) + " entries for " +
                        std::to_string(vertices) + " vertices");
    }
}

// The matrix can change a normal's length, so it is rescaled to 1; a zero normal stays zero
// instead of being divided by zero.
glm::vec3 TransformNormal(const glm::mat3& normalMatrix, const glm::vec3& n) {
    const glm::vec3 moved = normalMatrix * n;
    const float length = glm::length(moved);
    return length > 0.0f ? moved / length : moved;
}

// Appends the vertices of one instance to `out`, transformed.
void AppendVertices(MeshData& out, const MeshData& mesh, const glm::mat4& transform, bool withColors) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them. Taking the 3x3 part drops the translation.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t v = 0; v < mesh.VertexCount(); ++v) {
        out.positions.push_back(glm::vec3(transform * glm::vec4(mesh.positions[v], 1.0f)));
        // Gaps are filled with zeros so that each output list stays one entry per vertex even when
        // only some inputs have the attribute.
        out.normals.push_back(mesh.normals.empty() ? glm::vec3(0.0f) : TransformNormal(normalMatrix, mesh.normals[v]));
        out.uv0.push_back(mesh.uv0.empty() ? glm::vec2(0.0f) : mesh.uv0[v]);
        if (withColors) out.colors.push_back(mesh.ColorAt(v));
    }
}

// Appends one submesh's triangles, offset to the new vertices, reversing the winding when mirrored.
void AppendTriangles(std::vector<uint32_t>& out, const MeshData& mesh, const SubMesh& sub, uint32_t base,
                     bool mirrored) {
    const uint32_t end = sub.indexStart + sub.indexCount;
    for (uint32_t i = sub.indexStart; i + 3 <= end; i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        out.push_back(base + a);
        // Swapping two corners reverses the winding: triangle 0, 1, 2 with base 10 becomes 10, 12,
        // 11 when mirrored.
        out.push_back(base + (mirrored ? c : b));
        out.push_back(base + (mirrored ? b : c));
    }
}

} // namespace

// The index is not range-checked, so the caller must keep it below the vertex count.
glm::vec4 MeshData::ColorAt(std::size_t vertex) const { return colors.empty() ? WHITE : colors[vertex]; }

std::size_t MeshData::SubMeshCount() const {
    if (!submeshes.empty()) return submeshes.size();
    return indices.empty() ? 0 : 1;
}

SubMesh MeshData::GetSubMesh(std::size_t i) const {
    // Without explicit submeshes, i is ignored.
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return submeshes.at(i);
}

void MeshData::AddSubMesh(const std::vector<uint32_t>& triangleIndices) {
    // Makes the implicit submesh explicit first, or the existing triangles would belong to none.
    // Adding 3 indices to a mesh with 6 gives {0, 6} and {6, 3}.
    if (submeshes.empty() && !indices.empty()) submeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    submeshes.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(triangleIndices.size())});
    indices.insert(indices.end(), triangleIndices.begin(), triangleIndices.end());
}

void MeshData::RecalculateNormals() {
    // The loop below indexes positions unchecked. This also means that old normals must be empty
    // or match the vertex count, although they are about to be replaced.
    Validate();
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product's length is twice the triangle's area, which weights big faces more.
        const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // Vertices used by no triangle, or only by triangles without area, keep a zero normal.
        if (length > 0.0f) n /= length;
    }
}

void MeshData::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box unless the mesh
    // reaches it.
    glm::vec3 min = positions[0], max = positions[0];
    for (const glm::vec3& p : positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bounds = Bounds::FromMinMax(min, max);
}

void MeshData::Validate() const {
    const std::size_t n = positions.size();
    CheckLength(normals.size(), n, "normals");
    CheckLength(uv0.size(), n, "uv0");
    CheckLength(colors.size(), n, "colors");
    if (indices.size() % 3 != 0) {
        throw MeshError("mesh: index count " + std::to_string(indices.size()) + " is not a multiple of 3");
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= n) {
            throw MeshError("mesh: index " + std::to_string(i) + " is " + std::to_string(indices[i]) + " but there are " +
                            std::to_string(n) + " vertices");
        }
    }
    for (const SubMesh& sub : submeshes) {
        // Widened before adding so that, with a 64-bit size_t, two large 32-bit values cannot wrap
        // and pass. Submeshes may overlap or leave gaps.
        if (static_cast<std::size_t>(sub.indexStart) + sub.indexCount > indices.size() || sub.indexCount % 3 != 0) {
            throw MeshError("mesh: submesh at index " + std::to_string(sub.indexStart) + " with " +
                            std::to_string(sub.indexCount) + " indices does not fit " +
                            std::to_string(indices.size()) + " indices in whole triangles");
        }
    }
}

void MeshData::Clear() { *this = MeshData(); }

MeshData MeshData::Combine(const std::vector<CombineInstance>& instances, bool mergeSubMeshes) {
    MeshData out;
    // Decided over all inputs up front, since colours must be written for every vertex or for
    // none.
    const bool withColors = std::any_of(instances.begin(), instances.end(),
                                        [](const CombineInstance& c) { return c.mesh && !c.mesh->colors.empty(); });
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh) continue;
        const MeshData& mesh = *instance.mesh;
        mesh.Validate();
        // Read before the vertices are appended: it is the offset that turns this mesh's indices
        // into indices of the merged list.
        const uint32_t base = static_cast<uint32_t>(out.positions.size());
        // A negative determinant means the transform mirrors: scale (-1, 1, 1) gives -1, while
        // (-1, -1, 1) gives 1 and is only a rotation.
        const bool mirrored = glm::determinant(glm::mat3(instance.transform)) < 0.0f;
        AppendVertices(out, mesh, instance.transform, withColors);
        for (std::size_t s = 0; s < mesh.SubMeshCount(); ++s) {
            const uint32_t start = static_cast<uint32_t>(out.indices.size());
            AppendTriangles(out.indices, mesh, mesh.GetSubMesh(s), base, mirrored);
            // When merging, the list stays empty, which already means one submesh over everything.
            // Otherwise an empty source submesh still gets its entry, so submesh positions keep
            // matching the input.
            if (!mergeSubMeshes) out.submeshes.push_back({start, static_cast<uint32_t>(out.indices.size()) - start});
        }
    }
    out.RecalculateBounds();
    return out;
}

} // namespace engine
