#pragma once

#include <string>
#include <utility>

#include "engine/core/MeshData.h"
#include "engine/render/GpuResource.h"

namespace engine {

// A mesh the renderer draws: mesh data kept on the CPU side and mirrored on the GPU. The
// backend uploads it once and, after SetData, refills the same buffers in place when the new
// contents fit. Meshes rebuilt often (chunks) are marked dynamic.
class Mesh : public GpuResource {
public:
    Mesh() = default;
    explicit Mesh(MeshData data, std::string name = "");

    const MeshData& Data() const { return data_; }
    // Replaces the contents; throws MeshError naming the mesh and the fault when the data is
    // inconsistent, and then keeps the old contents. Bounds are recomputed.
    void SetData(MeshData data);
    // Empties the mesh (it then draws nothing).
    void Clear();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Hints that the contents change often, so the backend keeps room for them to grow.
    void MarkDynamic() { dynamic_ = true; }
    bool IsDynamic() const { return dynamic_; }

private:
    MeshData data_;
    std::string name_;
    bool dynamic_ = false;
};

}  // namespace engine
