/*
 * Lays the map's path as flat textured bands, one mesh for each whole unit of fill. Lay splits the
 * points into segments and creates an object for each; Band samples a smooth curve through a
 * segment's points and widens it into triangles. The fill at each sample is stored in the
 * texture's v coordinate, which ties places on the band to progress.
 */
#include "game/ui/MapPath.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CurveMesh.h"

namespace game {
namespace {

// Catmull-Rom through b and c, with a and d beyond them.
glm::vec2 CatmullRom(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float u) {
    // At u = 0 the sum comes to b and at u = 1 to c, so neighbouring pieces meet exactly at the
    // points.
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * b + (c - a) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 + (3.0f * b - a - 3.0f * c + d) * u3);
}

}  // namespace

engine::MeshData MapPath::Band(const std::vector<glm::vec2>& points, const std::vector<float>& fills, glm::vec2 before,
                               glm::vec2 after) {
    // The curve sampled piece by piece, each sample with its fill: linear in length along the piece.
    std::vector<glm::vec2> curve;
    std::vector<float> fill;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec2 a = i == 0 ? before : points[i - 1];
        glm::vec2 d = i + 2 < points.size() ? points[i + 2] : after;
        std::vector<glm::vec2> piece;
        std::vector<float> length{0.0f};
        for (int s = 0; s <= SAMPLES; ++s) {
            piece.push_back(CatmullRom(a, points[i], points[i + 1], d, float(s) / SAMPLES));
            if (s > 0) length.push_back(length.back() + glm::length(piece[size_t(s)] - piece[size_t(s) - 1]));
        }
        // Later pieces skip their first sample, which repeats the last one of the piece before; a
        // doubled point would add a zero-length step to the curve.
        for (std::size_t s = i == 0 ? 0 : 1; s < piece.size(); ++s) {
            curve.push_back(piece[s]);
            // Sharing by length rather than by u keeps the fill even where the samples bunch up:
            // halfway along a piece from 0 to 0.37 it is 0.185.
            fill.push_back(fills[i] + (fills[i + 1] - fills[i]) * length[s] / length.back());
        }
    }
    engine::MeshData band;
    for (std::size_t s = 0; s < curve.size(); ++s) {
        // The direction runs from the previous sample to the next, or to the sample itself at
        // either end. The two must differ, as a zero vector cannot be normalized.
        glm::vec2 along = curve[std::min(s + 1, curve.size() - 1)] - curve[s > 0 ? s - 1 : 0];
        glm::vec2 side = glm::normalize(glm::vec2(-along.y, along.x)) * (WIDTH * 0.5f);
        // Fill 0 maps to v = 0.5 and fill 1 to v = 0, so a band spans half of the texture's
        // height.
        float v = (1.0f - fill[s]) * 0.5f;
        band.positions.push_back(glm::vec3(curve[s] - side, 0.0f));
        band.positions.push_back(glm::vec3(curve[s] + side, 0.0f));
        band.uv0.push_back({0.0f, v});
        band.uv0.push_back({1.0f, v});
        if (s == 0) continue;
        // `n` is the first of this sample's two vertices. At s = 1 the triangles are 0, 2, 1 and
        // 1, 2, 3, joining it to the sample before.
        uint32_t n = uint32_t(2 * s);
        band.indices.insert(band.indices.end(), {n - 2, n, n - 1, n - 1, n, n + 1});
    }
    return band;
}

std::vector<CurveMesh*> MapPath::Lay(engine::RectTransform& content, const std::array<glm::vec2, 7>& points,
                                     const std::array<float, 7>& fills, std::shared_ptr<const engine::Sprite> sprite) {
    std::vector<CurveMesh*> segments;
    std::size_t start = 0;
    for (int segment = 0; start + 1 < points.size(); ++segment) {
        std::vector<glm::vec2> own;
        std::vector<float> ownFills;
        std::size_t end = start;
        // With fills 0, 0.37, 0.723, 1, 1.357, 1.701, 2 the first segment takes points 0 to 3 and
        // the second points 3 to 6, each rescaled to run from 0 to 1.
        while (end < points.size() && fills[end] <= float(segment + 1)) {
            own.push_back(points[end]);
            ownFills.push_back(fills[end] - float(segment));
            ++end;
        }
        // At a joint the neighbour segment's point guides the curve, so the path does not bend
        // sharply there. At the outer ends the missing point is made by mirroring the second point
        // through the end one.
        glm::vec2 before = start > 0 ? points[start - 1] : 2.0f * points[0] - points[1];
        glm::vec2 after = end < points.size() ? points[end] : 2.0f * points[end - 1] - points[end - 2];
        engine::GameObject* object = content.GetGameObject().GetScene().CreateObject(
            "Path" + std::to_string(segment), &content.GetGameObject());
        // Off while it is filled in: the curve maps its coordinates when it first wakes.
        object->SetActive(false);
        object->SetAsFirstSibling();
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Anchors and pivot at zero let the mesh use the content's own coordinates, measured from
        // its lower left corner.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({0, 0});
        auto* path = object->AddComponent<CurveMesh>();
        path->raycastTarget = false;
        path->sprite = sprite;
        path->mesh = Band(own, ownFills, before, after);
        object->SetActive(true);
        segments.push_back(path);
        // The last point is used again as the start of the next segment, which leaves no gap
        // between them.
        start = end - 1;
    }
    return segments;
}

}  // namespace game
