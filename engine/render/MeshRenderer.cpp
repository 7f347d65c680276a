/*
 * Keeps the static list of enabled renderers that a frame walks, sorted by creation index.
 * OnEnable inserts and OnDisable erases, with the listed flag making repeated calls harmless.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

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

namespace {

bool EarlierCreated(const MeshRenderer* a, const MeshRenderer* b) { return a->CreationIndex() < b->CreationIndex(); }

}  // namespace

void MeshRenderer::OnEnable() {
    if (listed_.on) return;
    enabled_.insert(std::upper_bound(enabled_.begin(), enabled_.end(), this, EarlierCreated), this);
    listed_.on = true;
}

void MeshRenderer::OnDisable() {
    if (!listed_.on) return;
    // The range holds the entries whose index equals this one's; the find then picks this very
    // object, so a renderer with an equal index is never erased instead.
    auto [first, last] = std::equal_range(enabled_.begin(), enabled_.end(), this, EarlierCreated);
    enabled_.erase(std::find(first, last, this));
    listed_.on = false;
}

// The list holds raw pointers, so a renderer destroyed while enabled has to leave it here.
MeshRenderer::~MeshRenderer() { OnDisable(); }

}  // namespace engine
