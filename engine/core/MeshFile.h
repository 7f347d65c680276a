#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MeshData.h"

namespace engine {

// The block-mesh file (".mesh"), written by tools/meshgen and read by the game. All numbers are
// little-endian; floats are IEEE 754 binary32.
//
//   offset  size  field
//   0       4     magic "BSMS"
//   4       2     version, 1
//   6       2     flags: 1 normals, 2 texture coordinates (uv0), 4 vertex colours
//   8       4     vertex count V
//   12      4     index count I (a multiple of 3)
//   16      4     submesh count S
//   20      24    bounds: centre x y z, extents x y z
//   44      12 V  positions (x y z)
//           12 V  normals (x y z), when flag 1
//           8 V   uv0 (u v), when flag 2
//           16 V  colours (r g b a), when flag 4
//           8 S   submeshes (index start, index count)
//           4 I   indices, three per triangle, front faces clockwise
//
// Nothing may follow the indices. Submeshes must lie inside the index list and indices below V.
class MeshFile {
public:
    static constexpr uint16_t VERSION = 1;
    static constexpr uint16_t HAS_NORMALS = 1;
    static constexpr uint16_t HAS_UV0 = 2;
    static constexpr uint16_t HAS_COLORS = 4;

    // The file bytes of a mesh; throws MeshError when the mesh is inconsistent.
    static std::vector<uint8_t> Encode(const MeshData& mesh);
    // Reads file bytes; throws MeshError naming `name` and the fault on malformed input.
    static MeshData Decode(const std::vector<uint8_t>& bytes, const std::string& name);
    // Reads the mesh resource of that name (for example "Models/Blocks/red_bed").
    static MeshData Load(std::string_view resourceName);
};

} // namespace engine
