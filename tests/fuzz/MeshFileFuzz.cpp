// Feeds arbitrary bytes to the block-mesh reader. A mesh it accepts must be consistent and survive a
// write and a second read unchanged; anything else must be refused with a MeshError. (The bytes
// themselves may differ: a file of no vertices may still flag channels it cannot hold.)
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    engine::MeshData mesh;
    try {
        mesh = engine::MeshFile::Decode(bytes, "fuzz");
    } catch (const engine::MeshError&) {
        return 0;
    }
    mesh.Validate();
    const engine::MeshData again = engine::MeshFile::Decode(engine::MeshFile::Encode(mesh), "fuzz");
    if (again.positions != mesh.positions || again.normals != mesh.normals || again.uv0 != mesh.uv0 ||
        again.colors != mesh.colors || again.indices != mesh.indices || again.submeshes != mesh.submeshes ||
        !(again.bounds == mesh.bounds))
        __builtin_trap();
    return 0;
}
