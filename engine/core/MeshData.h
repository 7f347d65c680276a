#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Bounds.h"

namespace engine {

// Thrown when mesh data is inconsistent (an index past the vertices, attribute lists of other lengths).
class MeshError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A run of the index list drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    bool operator==(const SubMesh&) const = default;
};

class MeshData;

// One mesh placed by a transform, for MeshData::Combine.
struct CombineInstance {
    const MeshData* mesh = nullptr;
    glm::mat4 transform{1.0f};
};

// CPU-side triangle mesh: no GPU state, the renderer uploads it. Triangles are index triples whose
// FRONT face is the one that sees the corners in CLOCKWISE order (left-handed frame, x right, y up,
// z forward); with a, b, c in that order the outward normal is cross(b - a, c - a). The renderer
// culls by this rule.
class MeshData {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;   // empty or one per vertex
    std::vector<glm::vec2> uv0;       // empty or one per vertex
    std::vector<glm::vec4> colors;    // empty (all white) or one per vertex
    std::vector<uint32_t> indices;    // three per triangle
    std::vector<SubMesh> submeshes;   // empty means one submesh over all indices
    Bounds bounds;

    // Number of vertices.
    std::size_t VertexCount() const { return positions.size(); }
    // Colour of a vertex, white when the mesh has no colours.
    glm::vec4 ColorAt(std::size_t vertex) const;
    // Number of submeshes (at least 1 once the mesh has indices).
    std::size_t SubMeshCount() const;
    // The i-th submesh; the whole index list when no submeshes are set.
    SubMesh GetSubMesh(std::size_t i) const;
    // Appends triangles as a new submesh (indices refer to existing vertices).
    void AddSubMesh(const std::vector<uint32_t>& triangleIndices);

    // Area-weighted vertex normals from the triangles, facing out of the front faces.
    void RecalculateNormals();
    // Sets `bounds` to the box around all positions (zero box when empty).
    void RecalculateBounds();
    // Throws MeshError naming the first fault: attribute list lengths, index count, index range.
    void Validate() const;
    // Removes everything.
    void Clear();

    // Merges the meshes, each moved by its transform, into one. With mergeSubMeshes every triangle
    // lands in one submesh; otherwise each source submesh becomes its own, in input order. Normals
    // follow the transform (inverse transpose); a mirroring transform has its triangles' winding
    // reversed so front faces stay clockwise. Colours are kept when any input has them (white for
    // the others); missing normals and uvs are zero. Bounds are recalculated.
    static MeshData Combine(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true);
};

} // namespace engine
