#include "engine/ui/PanelBuilder.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const std::map<std::string, glm::vec2>& NamedPoints() {
    static const std::map<std::string, glm::vec2> points = {
        {"center", {0.5f, 0.5f}},   {"top", {0.5f, 1.0f}},       {"bottom", {0.5f, 0.0f}},
        {"left", {0.0f, 0.5f}},     {"right", {1.0f, 0.5f}},     {"top-left", {0.0f, 1.0f}},
        {"top-right", {1.0f, 1.0f}}, {"bottom-left", {0.0f, 0.0f}}, {"bottom-right", {1.0f, 0.0f}},
    };
    return points;
}

// A point of the parent's rectangle given by name ("top-left") or as [x, y].
glm::vec2 Point(PanelFields& fields, const std::string& key, glm::vec2 fallback) {
    const JsonValue* raw = fields.Raw(key);
    if (!raw) return fallback;
    if (raw->is_string()) {
        auto found = NamedPoints().find(raw->get<std::string>());
        if (found == NamedPoints().end())
            fields.Fail(key, "'" + raw->get<std::string>() + "' is no point (center, top, bottom, left, right, "
                             "top-left, top-right, bottom-left, bottom-right or [x, y])");
        return found->second;
    }
    return fields.Vec2(key, fallback);
}

}  // namespace

// Anchors: a point ("anchor"), stretched along one or both axes ("stretch"), or given outright
// ("anchorMin", "anchorMax"). The pivot defaults to the anchor point on fixed axes and the middle
// on stretched ones. On a stretched axis "margins" keep the edges in from the parent's.
void ReadPanelRect(PanelFields fields, RectTransform& rect) {
    glm::vec2 anchor = Point(fields, "anchor", {0.5f, 0.5f});
    std::string stretch = fields.Choice<std::string>(
        "stretch", {{"both", "both"}, {"horizontal", "horizontal"}, {"vertical", "vertical"}}, "none");
    glm::bvec2 stretched(stretch == "both" || stretch == "horizontal", stretch == "both" || stretch == "vertical");
    glm::vec2 low = anchor, high = anchor, pivot = anchor;
    for (int axis = 0; axis < 2; ++axis) {
        if (!stretched[axis]) continue;
        low[axis] = 0.0f;
        high[axis] = 1.0f;
        pivot[axis] = 0.5f;
    }
    if (fields.Has("anchorMin") || fields.Has("anchorMax")) {
        if (fields.Has("anchor") || stretch != "none") fields.Fail("anchorMin", "give the anchors one way only");
        low = fields.Vec2("anchorMin", low);
        high = fields.Vec2("anchorMax", high);
        pivot = (low + high) * 0.5f;
    }
    pivot = Point(fields, "pivot", pivot);
    glm::vec2 size = fields.Vec2("size", glm::vec2(100.0f));
    glm::vec2 position = fields.Vec2("position", glm::vec2(0.0f));
    for (int axis = 0; axis < 2; ++axis) {
        if (high[axis] != low[axis] && !fields.Has("size")) size[axis] = 0.0f;  // stretched: no more than the span
    }
    if (fields.Has("margins")) {
        glm::vec4 m = fields.Vec4("margins", glm::vec4(0.0f));  // left, bottom, right, top
        for (int axis = 0; axis < 2; ++axis) {
            float near = m[axis], far = m[axis + 2];
            if (high[axis] == low[axis]) {
                if (near != 0.0f || far != 0.0f) fields.Fail("margins", "margins on an axis the anchors do not stretch");
                continue;
            }
            size[axis] = -(near + far);
            position[axis] = near * (1.0f - pivot[axis]) - far * pivot[axis];
        }
    }
    rect.SetAnchors(low, high);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    Transform& transform = rect.GetTransform();
    glm::vec2 scale = fields.Vec2("scale", glm::vec2(1.0f));
    transform.SetLocalScale({scale.x, scale.y, 1.0f});
    transform.SetLocalRotation(Rotation::FromEuler(0.0f, 0.0f, fields.Number("rotation", 0.0f)));
    fields.Finish();
}

}  // namespace engine
