/*
 * Gathers a graphic's triangles into pieces, then moves, snaps, tints and clips them in place.
 * AddQuad builds four corners and passes them to AddConvex, which takes a piece from PieceFor and
 * writes a triangle fan with indices relative to that piece. SnapQuads reads vertices in groups of
 * four, so it has to come before Clip, which rebuilds the pieces it cuts triangle by triangle.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {
namespace {

// Position, texture coordinates and colour share one t, so a cut edge shows the same spot of the
// picture as before the cut.
SpriteVertex Mix(const SpriteVertex& a, const SpriteVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// Keeps the part of a convex polygon on one side of an axis line (Sutherland-Hodgman).
std::vector<SpriteVertex> ClipSide(const std::vector<SpriteVertex>& polygon, int axis, float limit,
                                   bool keepAbove) {
    // Walks the edges a to b, the last one joining back to the first corner. An empty polygon
    // gives an empty result, so Clip can chain the calls without testing in between.
    std::vector<SpriteVertex> out;
    const auto inside = [&](const SpriteVertex& v) {
        return keepAbove ? v.position[axis] >= limit : v.position[axis] <= limit;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SpriteVertex& a = polygon[i];
        const SpriteVertex& b = polygon[(i + 1) % polygon.size()];
        bool aIn = inside(a), bIn = inside(b);
        if (aIn) out.push_back(a);
        // The two ends lie on different sides, so their coordinates differ and the divisor is not
        // zero. With a at 2, b at 10 and the limit at 4, t is 2 / 8 = 0.25.
        if (aIn != bIn)
            out.push_back(Mix(a, b, (limit - a.position[axis]) / (b.position[axis] - a.position[axis])));
    }
    return out;
}

}  // namespace

bool UiRect::Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
}

UiRect UiRect::Intersect(const UiRect& a, const UiRect& b) {
    // On one axis, 0..10 and 15..20 give low 15 and high 10; the size of -5 is then raised to 0.
    glm::vec2 low = glm::max(a.min, b.min), high = glm::min(a.Max(), b.Max());
    return {low, glm::max(high - low, glm::vec2(0.0f))};
}

UiMesh::Piece& UiMesh::PieceFor(const BatchKey& key) {
    // Only the last piece is compared, which keeps the drawing order: keys A, B, A make three
    // pieces. The reference returned holds until another piece is added.
    if (pieces_.empty() || !(pieces_.back().key == key)) pieces_.push_back({key, {}, {}});
    return pieces_.back();
}

void UiMesh::AddQuad(const BatchKey& key, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                     glm::vec4 color) {
    const SpriteVertex corners[4] = {
        {min, uvMin, color},
        {{min.x, max.y}, {uvMin.x, uvMax.y}, color},
        {max, uvMax, color},
        {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
    };
    AddConvex(key, corners);
}

void UiMesh::AddConvex(const BatchKey& key, std::span<const SpriteVertex> corners) {
    // Leaving before PieceFor keeps an empty piece from being opened.
    if (corners.size() < 3) return;
    Piece& piece = PieceFor(key);
    // A second quad in the same piece has base 4 and adds the triangles 4, 5, 6 and 4, 6, 7.
    uint32_t base = uint32_t(piece.vertices.size());
    piece.vertices.insert(piece.vertices.end(), corners.begin(), corners.end());
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
        piece.indices.insert(piece.indices.end(), {base, base + i, base + i + 1});
    }
}

void UiMesh::Transform(const glm::mat4& matrix) {
    for (Piece& piece : pieces_) {
        for (SpriteVertex& v : piece.vertices)
            v.position = glm::vec2(matrix * glm::vec4(v.position, 0.0f, 1.0f));
    }
}

void UiMesh::SnapQuads() {
    for (Piece& piece : pieces_) {
        for (size_t i = 0; i + 3 < piece.vertices.size(); i += 4) {
            // One shift moves all four corners, so the quad keeps its size: a first corner at 10.3
            // moves them all by -0.3.
            glm::vec2 shift = glm::round(piece.vertices[i].position) - piece.vertices[i].position;
            for (size_t k = i; k < i + 4; ++k) piece.vertices[k].position += shift;
        }
    }
}

void UiMesh::ApplyLook(const UiLook& look) {
    glm::vec4 factor(look.tint, look.alpha);
    for (Piece& piece : pieces_) {
        // This stands before the test of the factor, because greys must apply even when tint and
        // alpha are plain.
        piece.key.grayscale = piece.key.grayscale || look.grayscale;
        if (factor == glm::vec4(1.0f)) continue;
        for (SpriteVertex& v : piece.vertices) v.color *= factor;
    }
}

void UiMesh::Clip(const UiRect& rect) {
    glm::vec2 low = rect.min, high = rect.Max();
    for (Piece& piece : pieces_) {
        bool inside = std::all_of(piece.vertices.begin(), piece.vertices.end(), [&](const SpriteVertex& v) {
            return v.position.x >= low.x && v.position.y >= low.y && v.position.x <= high.x &&
                   v.position.y <= high.y;
        });
        // A piece wholly inside keeps its vertices and indices as they are.
        if (inside) continue;
        Piece clipped{piece.key, {}, {}};
        for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
            std::vector<SpriteVertex> polygon = {piece.vertices[piece.indices[i]],
                                                 piece.vertices[piece.indices[i + 1]],
                                                 piece.vertices[piece.indices[i + 2]]};
            // Each pass cuts what the one before left. Each of the four can add one corner, so a
            // triangle may end with seven, and it is fanned again below.
            polygon = ClipSide(polygon, 0, low.x, true);
            polygon = ClipSide(polygon, 0, high.x, false);
            polygon = ClipSide(polygon, 1, low.y, true);
            polygon = ClipSide(polygon, 1, high.y, false);
            if (polygon.size() < 3) continue;
            uint32_t base = uint32_t(clipped.vertices.size());
            clipped.vertices.insert(clipped.vertices.end(), polygon.begin(), polygon.end());
            for (uint32_t k = 1; k + 1 < polygon.size(); ++k)
                clipped.indices.insert(clipped.indices.end(), {base, base + k, base + k + 1});
        }
        piece = std::move(clipped);
    }
    std::erase_if(pieces_, [](const Piece& piece) { return piece.indices.empty(); });
}

}  // namespace engine
