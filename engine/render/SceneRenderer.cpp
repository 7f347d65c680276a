/*
 * Turns a scene into one frame for a renderer. Render first gathers the light and settings, then
 * flattens the enabled mesh renderers into one item list. Next it sorts the active cameras and
 * passes that same list to the renderer once per camera, leaving layer and frustum culling to the
 * backend.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Without an active light the default is returned, with present still false.
DirectionalLight FindLight(const Scene& scene) {
    DirectionalLight found;
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (!light->IsActiveAndEnabled()) continue;
        found.present = true;
        found.direction = light->GetTransform().Forward();
        found.colour = light->color;
        found.intensity = light->intensity;
        found.castsShadows = light->shadows;
        break;
    }
    return found;
}

}  // namespace

void SceneRenderer::Render(Scene& scene, Renderer& renderer, int width, int height) {
    Camera::SetScreenSize(width, height);
    lighting_.light = FindLight(scene);
    lighting_.settings = RenderSettings::Main();

    items_.clear();
    for (MeshRenderer* meshRenderer : MeshRenderer::Enabled()) {
        // The enabled list spans all scenes, so renderers of other scenes are dropped here, as are
        // those without a mesh.
        if (&meshRenderer->GetScene() != &scene || !meshRenderer->mesh) continue;
        if (meshRenderer->GetGameObject().IsTemplate()) continue;
        const Mesh& mesh = *meshRenderer->mesh;
        const GameObject& object = meshRenderer->GetGameObject();
        glm::mat4 model = object.GetTransform().LocalToWorldMatrix();
        // With 3 submeshes and 2 materials only parts 0 and 1 are drawn; surplus materials are
        // ignored. An empty slot skips just its own submesh.
        size_t parts = std::min(mesh.Data().SubMeshCount(), meshRenderer->materials.size());
        for (size_t i = 0; i < parts; ++i) {
            if (!meshRenderer->materials[i]) continue;
            items_.push_back({&mesh, int(i), meshRenderer->materials[i].get(), model, object.Layer(),
                              meshRenderer->queue, meshRenderer->castShadows, meshRenderer->receiveShadows});
        }
    }

    std::vector<Camera*> cameras;
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    // Texture targets come first so that screen cameras can show this frame's picture of them. A
    // texture camera of depth 5 thus precedes screen cameras of depth -1 and 0; equal depths keep
    // the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });

    renderer.BeginFrame(width, height);
    for (Camera* camera : cameras) renderer.RenderCamera(camera->View(), items_, lighting_);
    renderer.EndFrame();
}

}  // namespace engine
