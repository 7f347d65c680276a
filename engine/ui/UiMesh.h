#pragma once

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/SpriteBatch.h"
#include "engine/ui/UiLook.h"

namespace engine {

// A rectangle by its lower-left corner and size, y up.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const;
    // The overlap of two rectangles (zero size when they do not meet).
    static UiRect Intersect(const UiRect& a, const UiRect& b);
};

// The geometry one graphic gives for a frame: triangles grouped in pieces by what they sample,
// first in the graphic's own space, then moved to the screen and clipped by the canvas.
class UiMesh {
public:
    struct Piece {
        BatchKey key;
        std::vector<SpriteVertex> vertices;
        std::vector<uint32_t> indices;
    };

    void Clear() { pieces_.clear(); }
    // Appends a rectangle with texture coordinates spanning uvMin to uvMax.
    void AddQuad(const BatchKey& key, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color);
    // Appends a convex polygon (corners in order) as a fan of triangles.
    void AddConvex(const BatchKey& key, std::span<const SpriteVertex> corners);

    // Moves every vertex by a matrix (the graphic's placement on the screen).
    void Transform(const glm::mat4& matrix);
    // Cuts every triangle to a rectangle, dropping what lies outside.
    void Clip(const UiRect& rect);
    // Moves each quad (four vertices from AddQuad) by under half a pixel so that its first
    // corner lands on a whole pixel: glyph pictures drawn one texel per pixel stay sharp.
    void SnapQuads();
    // Draws the geometry with a subtree's look: alpha and tint multiply every vertex colour, and
    // grayscale makes every piece sample its picture in greys.
    void ApplyLook(const UiLook& look);

    const std::vector<Piece>& Pieces() const { return pieces_; }

private:
    Piece& PieceFor(const BatchKey& key);

    std::vector<Piece> pieces_;
};

}  // namespace engine
