/*
 * Gathers a frame's pieces into flat arrays and rebuilds them as one mesh with few draw calls. The
 * order is Begin, any number of Add, then End, which gives each piece a depth, sorts by depth and
 * key, and starts a new submesh wherever the key changes. Materials are looked up by key in a
 * cache that outlives the frame, while the piece and key lists are emptied by Begin.
 */
#include "engine/render/SpriteBatch.h"

#include <algorithm>
#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The comparisons are strict, so pieces that only share an edge do not overlap and can stay at one
// depth.
bool Overlap(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

}  // namespace

SpriteBatch::SpriteBatch() : mesh_(std::make_shared<Mesh>(MeshData{}, "interface")) {
    mesh_->MarkDynamic();
}

SpriteBatch::~SpriteBatch() = default;

void SpriteBatch::Begin() {
    keys_.clear();
    vertices_.clear();
    indices_.clear();
    pieces_.clear();
}

// Numbers keys in the order the frame first uses them; End sorts by these numbers within a depth.
int SpriteBatch::KeyIndex(const BatchKey& key) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return int(i);
    }
    keys_.push_back(key);
    return int(keys_.size()) - 1;
}

void SpriteBatch::Add(const BatchKey& key, std::span<const SpriteVertex> vertices,
                      std::span<const uint32_t> indices) {
    // Besides drawing nothing, an empty piece has no first vertex to start the bounds from.
    if (vertices.empty() || indices.empty()) return;
    Piece piece{KeyIndex(key),
                uint32_t(vertices_.size()),
                uint32_t(vertices.size()),
                uint32_t(indices_.size()),
                uint32_t(indices.size()),
                vertices[0].position,
                vertices[0].position,
                0};
    for (const SpriteVertex& v : vertices) {
        piece.min = glm::min(piece.min, v.position);
        piece.max = glm::max(piece.max, v.position);
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    pieces_.push_back(piece);
}

// Compares each piece with all earlier ones, so the cost grows with the square of the piece count.
// Say an icon, a text over it and a second icon elsewhere sharing the first one's key are added:
// their depths are 0, 1 and 0, so both icons draw in one call before the text.
void SpriteBatch::AssignDepths() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        piece.depth = 0;
        for (size_t j = 0; j < i; ++j) {
            const Piece& earlier = pieces_[j];
            if (!Overlap(piece.min, piece.max, earlier.min, earlier.max)) continue;
            piece.depth = std::max(piece.depth, earlier.depth + (earlier.key == piece.key ? 0 : 1));
        }
    }
}

std::shared_ptr<Material> SpriteBatch::MaterialFor(const BatchKey& key) {
    for (const auto& [cachedKey, material] : cache_) {
        if (cachedKey == key) return material;
    }
    auto material = std::make_shared<Material>(Shader::Find("UI"), "interface");
    if (key.renderTexture)
        material->SetTexture("_MainTex", key.renderTexture);
    else if (key.texture)
        material->SetTexture("_MainTex", key.texture);
    material->SetFloat("_Grayscale", key.grayscale ? 1.0f : 0.0f);
    cache_.emplace_back(key, material);
    return material;
}

void SpriteBatch::End() {
    AssignDepths();
    std::vector<size_t> order(pieces_.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The sort must be stable: overlapping pieces with one key can have equal depths, and only the
    // order they were added in keeps the later one on top.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Piece& pa = pieces_[a];
        const Piece& pb = pieces_[b];
        return pa.depth != pb.depth ? pa.depth < pb.depth : pa.key < pb.key;
    });

    MeshData data;
    data.positions.reserve(vertices_.size());
    data.uv0.reserve(vertices_.size());
    data.colors.reserve(vertices_.size());
    data.indices.reserve(indices_.size());
    std::vector<int> drawKeys;
    for (size_t index : order) {
        const Piece& piece = pieces_[index];
        // Shifts the piece's own indices to where its vertices land: after a first piece of 4
        // vertices, index 2 of the next becomes 6.
        uint32_t base = uint32_t(data.positions.size());
        for (uint32_t v = piece.vertexStart; v < piece.vertexStart + piece.vertexCount; ++v) {
            const SpriteVertex& vertex = vertices_[v];
            data.positions.emplace_back(vertex.position, 0.0f);
            data.uv0.push_back(vertex.uv);
            data.colors.push_back(vertex.color);
        }
        // A key can come back at a greater depth, so it may own several submeshes; they then share
        // one material.
        if (drawKeys.empty() || drawKeys.back() != piece.key) {
            drawKeys.push_back(piece.key);
            data.submeshes.push_back({uint32_t(data.indices.size()), 0});
        }
        // A piece's indices count from its own first vertex.
        for (uint32_t i = piece.indexStart; i < piece.indexStart + piece.indexCount; ++i) {
            data.indices.push_back(base + indices_[i]);
        }
        data.submeshes.back().indexCount += piece.indexCount;
    }
    mesh_->SetData(std::move(data));

    std::vector<std::pair<BatchKey, std::shared_ptr<Material>>> used;
    materials_.clear();
    for (int key : drawKeys) {
        materials_.push_back(MaterialFor(keys_[size_t(key)]));
        bool kept = std::any_of(used.begin(), used.end(),
                                [&](const auto& entry) { return entry.first == keys_[size_t(key)]; });
        if (!kept) used.emplace_back(keys_[size_t(key)], materials_.back());
    }
    // Keeps one entry per key drawn this frame. Dropping the rest also releases the textures their
    // keys and materials hold.
    cache_ = std::move(used);
}

}  // namespace engine
