#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    if (material) materials.push_back(std::move(material));
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    materials.clear();
    if (material) materials.push_back(std::move(material));
}

}  // namespace engine
