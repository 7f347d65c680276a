/*
 * Paints one layer by asking its shape for a signed distance at each pixel centre, negative
 * inside, and turning that into coverage. The passes run from back to front and each lays whole
 * areas over the last, so their order decides what stays visible. Gradient and gloss take their
 * extent from the measured face.
 */
#include "tools/uiart/Layer.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <glm/geometric.hpp>

namespace uiart {
namespace {

constexpr float GLOSS_SHARE = 0.45f;  // the highlight covers the face's upper 45 %

// On the outline (distance 0) coverage is one half. With softness 8 it fades from full at -4 to
// nothing at 4.
float Coverage(float distance, float softness = 1.0f) {
    return std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
}

void EachPixel(Picture& picture, const std::function<void(int, int, glm::vec2)>& paint) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) paint(x, y, {float(x) + 0.5f, float(y) + 0.5f});
}

struct Bounds {
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
};

// Gives whole pixel rows: a face inside rows 10 to 19 yields 10 and 20. If no pixel centre is
// inside, bottom stays below top, which callers test for.
Bounds Measure(const Picture& picture, const Shape& shape) {
    Bounds b;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            if (shape.Distance({float(x) + 0.5f, float(y) + 0.5f}) < 0.0f) {
                b.top = std::min(b.top, float(y));
                b.bottom = std::max(b.bottom, float(y) + 1.0f);
            }
        }
    return b;
}

glm::vec4 Faded(glm::vec4 colour, float opacity) {
    colour.a *= opacity;
    return colour;
}

}  // namespace

void Paint(Picture& picture, const Layer& layer) {
    const Shape& shape = layer.shape;
    const glm::vec2 down(0.0f, layer.edge);
    // The face joined with its copy moved down by the edge; the smaller distance is the union.
    auto body = [&](glm::vec2 p) {
        float d = shape.Distance(p);
        return layer.edge > 0.0f ? std::min(d, shape.Distance(p - down)) : d;
    };
    if (layer.hasShadow) {
        glm::vec4 colour = Faded(layer.shadowColour, layer.opacity);
        float softness = std::max(1.0f, layer.shadowBlur);
        EachPixel(picture, [&](int x, int y, glm::vec2 p) {
            // Subtracting the outline width grows the body, so the shadow falls from the outlined
            // figure.
            picture.Over(x, y, colour, Coverage(body(p - layer.shadowOffset) - layer.outline, softness));
        });
    }
    if (layer.outline > 0.0f) {
        glm::vec4 colour = Faded(layer.outlineColour, layer.opacity);
        // Fills the whole grown body; only the rim is left once edge and face cover it.
        EachPixel(picture, [&](int x, int y, glm::vec2 p) { picture.Over(x, y, colour, Coverage(body(p) - layer.outline)); });
    }
    if (layer.edge > 0.0f) {
        glm::vec4 colour = Faded(layer.edgeColour, layer.opacity);
        EachPixel(picture, [&](int x, int y, glm::vec2 p) { picture.Over(x, y, colour, Coverage(shape.Distance(p - down))); });
    }
    Bounds bounds = Measure(picture, shape);
    if (layer.hasFill) {
        float from = layer.fillFrom, to = layer.fillTo;
        if (from == to) {
            from = bounds.top;
            to = bounds.bottom;
        }
        EachPixel(picture, [&](int x, int y, glm::vec2 p) {
            // From 10 to 20, a pixel at y 12.5 gets t = 0.25.
            float t = to > from ? std::clamp((p.y - from) / (to - from), 0.0f, 1.0f) : 0.0f;
            if (layer.radial && layer.radialRadius > 0.0f)
                t = std::clamp(glm::length(p - layer.radialCentre) / layer.radialRadius, 0.0f, 1.0f);
            picture.Over(x, y, Faded(layer.top + (layer.bottom - layer.top) * t, layer.opacity), Coverage(shape.Distance(p)));
        });
    }
    if (layer.gloss > 0.0f && bounds.bottom > bounds.top) {
        float inset = std::max(2.0f, (bounds.bottom - bounds.top) * 0.08f);
        float low = bounds.top + (bounds.bottom - bounds.top) * GLOSS_SHARE;
        glm::vec4 white(1.0f, 1.0f, 1.0f, layer.gloss * layer.opacity);
        EachPixel(picture, [&](int x, int y, glm::vec2 p) {
            // The larger distance is an intersection: the face shrunk by the inset, cut off below
            // `low`. A face 100 high has inset 8 and ends its gloss 45 below its top.
            picture.Over(x, y, white, Coverage(std::max(shape.Distance(p) + inset, p.y - low)));
        });
    }
}

}  // namespace uiart
