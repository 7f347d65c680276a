#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

// One corner of interface geometry: a point in screen pixels (y up), a texture coordinate and
// a colour that multiplies the picture.
struct SpriteVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// What pieces must share to be drawn in one call: the picture sampled and the grey switch.
struct BatchKey {
    std::shared_ptr<Texture> texture;              // nullptr: plain white
    std::shared_ptr<RenderTexture> renderTexture;  // a camera's picture, in place of texture
    bool grayscale = false;
    bool operator==(const BatchKey&) const = default;
};

// Collects the interface's pictures and text for one frame and turns them into one mesh with
// a submesh (and a "UI" material) per draw call. Pieces are drawn in the order they were added
// wherever they overlap; pieces that do not overlap may be moved so that those sharing a key
// meet in one call. A piece's depth is one more than the deepest earlier piece it overlaps that
// uses another key (the same as that piece's when they share one); pieces then draw by depth,
// and within a depth grouped by key.
class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Starts a new frame of pieces.
    void Begin();
    // Adds one piece: triangles (indices into `vertices`) drawn with one key.
    void Add(const BatchKey& key, std::span<const SpriteVertex> vertices, std::span<const uint32_t> indices);
    // Orders the pieces and fills the mesh and its materials.
    void End();

    // The frame's geometry; submesh i is drawn with material i.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    // Draw calls the frame needs (submeshes).
    int DrawCount() const { return int(materials_.size()); }
    int PieceCount() const { return int(pieces_.size()); }

private:
    struct Piece {
        int key;
        uint32_t vertexStart, vertexCount, indexStart, indexCount;
        glm::vec2 min, max;
        int depth;
    };
    int KeyIndex(const BatchKey& key);
    void AssignDepths();
    std::shared_ptr<Material> MaterialFor(const BatchKey& key);

    std::vector<BatchKey> keys_;
    std::vector<SpriteVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Piece> pieces_;
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    // Materials kept from frame to frame by key; those unused in a frame are dropped.
    std::vector<std::pair<BatchKey, std::shared_ptr<Material>>> cache_;
};

}  // namespace engine
