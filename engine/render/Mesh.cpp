/*
 * Validates new mesh contents before moving them in, so a throw leaves the old ones, and calls
 * Touch after each replacement or clear.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(MeshData data, std::string name) : name_(std::move(name)) {
    SetData(std::move(data));
}

void Mesh::SetData(MeshData data) {
    try {
        data.Validate();
    } catch (const MeshError& error) {
        throw MeshError("mesh " + (name_.empty() ? std::string("(unnamed)") : name_) + ": " + error.what());
    }
    data.RecalculateBounds();
    data_ = std::move(data);
    Touch();
}

void Mesh::Clear() {
    data_.Clear();
    Touch();
}

}  // namespace engine
