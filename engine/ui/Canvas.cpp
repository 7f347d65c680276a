/*
 * Lays out a tree of interface objects, gathers its graphics into one mesh in screen pixels, and
 * answers which graphics lie under a point. Rebuild sizes the root to the screen, walks the tree
 * with Visit and hands the batch to a renderer on a separate object. Raycasts walk the same tree
 * with the same rules for inactive objects and nested canvases, then reverse the order so that the
 * last drawn comes first. They use the transforms as they stand and do not call for a new layout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"

namespace engine {
float Canvas::ScaleFactor() const {
    return float(Camera::ScreenSize().x) / referenceWidth;
}

void Canvas::Awake() {
    GameObject& object = GetGameObject();
    if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>();
    // The batched vertices are already in screen pixels, so the renderer must not sit under the
    // canvas's own scale, which would then apply twice.
    batchObject_ = GetScene().CreateObject(object.Name() + " Batch");
    batchObject_->SetLayer(LAYER);
    renderer_ = batchObject_->AddComponent<MeshRenderer>();
    renderer_->castShadows = false;
    renderer_->receiveShadows = false;
    FitToScreen();  // objects made before the first rebuild are laid out on the real screen
}

void Canvas::OnEnable() {
    if (batchObject_) batchObject_->SetActive(true);
}

void Canvas::OnDisable() {
    // The batch object has a lifetime of its own in the scene and may already be destroyed when
    // the canvas is switched off.
    if (batchObject_ && !batchObject_->IsDestroyed()) batchObject_->SetActive(false);
}

void Canvas::OnDestroy() {
    if (batchObject_ && !batchObject_->IsDestroyed()) GetScene().Destroy(batchObject_);
    batchObject_ = nullptr;
    renderer_ = nullptr;
}

void Canvas::FitToScreen() {
    glm::ivec2 screen = Camera::ScreenSize();
    float scale = ScaleFactor();
    auto* rect = GetComponent<RectTransform>();
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->SetPivot(glm::vec2(0.5f));
    // A 2250 by 4000 screen with a reference width of 1125 gives scale 2 and a rectangle of 1125
    // by 2000 units, centred at pixel (1125, 2000).
    rect->SetSizeDelta(glm::vec2(screen) / scale);
    Transform& transform = GetTransform();
    const glm::vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    // A canvas inside another object (a layer of its own sorting order under the display's canvas)
    // covers the screen all the same: its place and scale are undone from its parent's.
    if (const Transform* parent = transform.Parent()) {
        transform.SetLocalPosition(parent->InverseTransformPoint(centre));
        // Under a parent of world scale 2, a wanted scale of 2 becomes a local scale of 1.
        transform.SetLocalScale(glm::vec3(scale) / parent->LossyScale());
    } else {
        transform.SetLocalPosition(centre);
        transform.SetLocalScale(glm::vec3(scale));
    }
}

void Canvas::Rebuild() {
    FitToScreen();
    batch_.Begin();
    Visit(GetGameObject(), nullptr, UiLook{}, ScaleFactor());
    GlyphCache::Shared().Flush();
    batch_.End();
    if (renderer_) {
        renderer_->mesh = batch_.GetMesh();
        renderer_->materials = batch_.Materials();
        renderer_->queue = RenderQueue::OVERLAY + sortingOrder;
    }
}

// Walks depth first, parents before children, which is also the drawing order. The look is passed
// by value, so what a modifier changes reaches the object and its descendants but not its
// siblings. A nested canvas is skipped because it batches itself.
void Canvas::Visit(GameObject& object, const UiRect* clip, UiLook look, float scale) {
    bool root = &object == &GetGameObject();
    if (!object.ActiveSelf() || (!root && object.GetComponent<Canvas>())) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    // The root already got its rectangle from FitToScreen.
    if (!root) rect->ApplyLayout();
    for (UiLookModifier* modifier : object.GetComponents<UiLookModifier>()) {
        if (dynamic_cast<Component*>(modifier)->Enabled()) modifier->ModifyLook(look);
    }
    // Ends the whole branch: layout below it is skipped as well.
    if (look.alpha <= 0.0f) return;

    UiRect own = rect->Rect();
    glm::mat4 toScreen = object.GetTransform().LocalToWorldMatrix();
    bool turned = toScreen[0][1] != 0.0f || toScreen[1][0] != 0.0f;  // rotated: snapping would shear
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        scratch_.Clear();
        graphic->Populate(scratch_, own, scale);
        scratch_.Transform(toScreen);
        if (graphic->SnapsToPixels() && !turned) scratch_.SnapQuads();
        // Clip rectangles are in screen pixels, so clipping has to follow the transform.
        if (clip) scratch_.Clip(*clip);
        scratch_.ApplyLook(look);
        for (const UiMesh::Piece& piece : scratch_.Pieces())
            batch_.Add(piece.key, piece.vertices, piece.indices);
    }
    UiRect masked;
    if (object.GetComponent<RectMask>()) {
        // Set after the object's own graphics were added, so this mask cuts only its descendants.
        // The rectangle lives in this call's frame, which outlasts the recursion that points to
        // it.
        masked = clip ? UiRect::Intersect(*clip, rect->ScreenRect()) : rect->ScreenRect();
        clip = &masked;
    }
    for (GameObject* child : object.Children()) Visit(*child, clip, look, scale);
}

void Canvas::Hits(const GameObject& object, glm::vec2 point, std::vector<Graphic*>& hits) const {
    bool root = &object == &GetGameObject();
    if (!object.ActiveSelf() || (!root && object.GetComponent<Canvas>())) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    if (object.GetComponent<RectMask>() && !rect->ScreenRect().Contains(point)) return;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        // Drops the whole branch, whatever groups further down say.
        if (group->Enabled() && (group->alpha <= 0.0f || !group->blocksRaycasts)) return;
    }
    glm::vec2 local(object.GetTransform().InverseTransformPoint({point.x, point.y, 0.0f}));
    if (rect->Rect().Contains(local)) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->Enabled() && graphic->raycastTarget) hits.push_back(graphic);
        }
    }
    for (GameObject* child : object.Children()) Hits(*child, point, hits);
}

std::vector<Graphic*> Canvas::Raycast(glm::vec2 screenPoint) const {
    std::vector<Graphic*> hits;
    Hits(GetGameObject(), screenPoint, hits);
    std::reverse(hits.begin(), hits.end());  // drawn last, on top
    return hits;
}

std::vector<Graphic*> Canvas::RaycastAll(Scene& scene, glm::vec2 screenPoint) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the order in which the scene lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<Graphic*> hits;
    for (Canvas* canvas : canvases) {
        std::vector<Graphic*> own = canvas->Raycast(screenPoint);
        hits.insert(hits.end(), own.begin(), own.end());
    }
    return hits;
}

void Canvas::RebuildAll(Scene& scene) {
    for (UiCamera* camera : scene.FindObjectsOfType<UiCamera>()) {
        if (camera->IsActiveAndEnabled()) camera->Fit();
    }
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) canvas->Rebuild();
    }
}

void Canvas::RebuildAll(Scene& scene, int width, int height) {
    // Set first, because ScaleFactor and FitToScreen read the size from Camera.
    Camera::SetScreenSize(width, height);
    RebuildAll(scene);
}

}  // namespace engine
