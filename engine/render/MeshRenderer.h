#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Material;
class Mesh;

// Draws a mesh with its materials: submesh i with material i; submeshes without a material are
// not drawn. A clone shares the mesh and materials (they are shared assets).
class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    int queue = -1;  // draw order of this renderer; -1 takes each material's queue
    bool castShadows = true;
    bool receiveShadows = true;

    // The first material, or nullptr.
    Material* GetMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }
    const std::shared_ptr<Material>& SharedMaterial() const;
    // Puts one material in slot 0 and drops the others.
    void SetMaterial(std::shared_ptr<Material> material);

    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;

    // Every renderer that is active and enabled, in every scene, in creation order: what a frame
    // draws, without searching the scene's components each frame.
    static const std::vector<MeshRenderer*>& Enabled() { return enabled_; }

private:
    // Whether this renderer is in the enabled list; a copy starts out of it.
    struct Listed {
        bool on = false;
        Listed() = default;
        Listed(const Listed&) {}
        Listed& operator=(const Listed&) { return *this; }
    };

    static inline std::vector<MeshRenderer*> enabled_;
    Listed listed_;
};

}  // namespace engine
