#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class GameObject;
class Graphic;
class MeshRenderer;
class Scene;

// The root of an interface drawn over the screen. Its rectangle covers the screen in units of a
// screen REFERENCE_WIDTH pixels wide (the interface's pixel constants assume that width), so
// the canvas's scale is the screen's width over it and its children's world positions are
// screen pixels (y up from the bottom edge). Rebuild lays out every active RectTransform below
// it and turns the active graphics, in hierarchy order, into one batched mesh drawn by a
// renderer on the "UI" layer, which a UiCamera shows. Cameras of the world must leave that layer
// out of their culling masks.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1125.0f;
    static constexpr const char* LAYER = "UI";  // the object layer of every canvas's geometry

    float referenceWidth = REFERENCE_WIDTH;
    int sortingOrder = 0;  // canvases with a higher order draw later (on top)

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // Lays out, gathers and batches the interface for the current screen size.
    void Rebuild();
    // Rebuilds every active canvas of the scene and fits its UI cameras to the screen; the render
    // step calls it once per frame, after the late updates, before the scene is drawn.
    static void RebuildAll(Scene& scene);
    // The same for a screen of the given size in pixels (it becomes Camera::ScreenSize), so a
    // resized window is laid out in the frame that first draws it.
    static void RebuildAll(Scene& scene, int width, int height);

    // The graphics that take taps under a screen point (pixels, y up), topmost first: active,
    // enabled, raycast targets whose rectangle holds the point inside every mask above them, under
    // no alpha group that is invisible or lets taps through.
    std::vector<Graphic*> Raycast(glm::vec2 screenPoint) const;
    // The same over every active canvas of the scene, higher sorting orders first.
    static std::vector<Graphic*> RaycastAll(Scene& scene, glm::vec2 screenPoint);

    // Draw calls of the last rebuild, and the pieces they were made from.
    int DrawCount() const { return batch_.DrawCount(); }
    int PieceCount() const { return batch_.PieceCount(); }
    const SpriteBatch& Batch() const { return batch_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Sizes the canvas's rectangle to the screen and places it over it.
    void FitToScreen();
    void Visit(GameObject& object, const UiRect* clip, UiLook look, float scale);
    void Hits(const GameObject& object, glm::vec2 point, std::vector<Graphic*>& hits) const;

    SpriteBatch batch_;
    UiMesh scratch_;
    GameObject* batchObject_ = nullptr;  // a root object of this canvas holding its renderer
    MeshRenderer* renderer_ = nullptr;
};

}  // namespace engine
