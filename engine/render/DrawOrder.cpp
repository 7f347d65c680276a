/*
 * Picks what one camera draws and in which order. OrderDrawItems drops items that cannot be drawn
 * or seen, builds a sort key for each one left, sorts the keys and returns their indices, so the
 * caller's items are neither copied nor moved. The small helpers dereference the item's mesh or
 * material without a null check, so they may run only after the loop's own checks.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

int EffectiveQueue(const DrawItem& item) {
    return item.queue >= 0 ? item.queue : item.material->RenderQueue();
}

bool IsBlended(const DrawItem& item) {
    return item.material->GetShader().blend == BlendMode::ALPHA;
}

// Works in clip space, where a point is inside when x, y and z each lie between -w and w. The test
// errs towards keeping: a box near a corner of the view can be unseen with its corners split
// between two planes, and it is still drawn.
bool OutsideFrustum(const DrawItem& item, const glm::mat4& viewProjection) {
    const Bounds& box = item.mesh->Data().bounds;
    glm::mat4 toClip = viewProjection * item.model;
    // Counts, per clip plane, the corners beyond it; all eight beyond one plane means unseen.
    int beyond[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 pick the sign of x, y and z: corner 5 (binary 101) is (+1, -1, +1).
        glm::vec3 offset((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        glm::vec4 p = toClip * glm::vec4(box.center + offset * box.extents, 1.0f);
        beyond[0] += p.x < -p.w;
        beyond[1] += p.x > p.w;
        beyond[2] += p.y < -p.w;
        beyond[3] += p.y > p.w;
        beyond[4] += p.z < -p.w;
        beyond[5] += p.z > p.w;
    }
    return std::any_of(std::begin(beyond), std::end(beyond), [](int count) { return count == 8; });
}

namespace {

// The sort compares the fields from the top down, so the queue outweighs distance, and within a
// queue opaque items (false) come before blended ones (true). The index is carried along but not
// compared.
struct SortKey {
    int queue;
    bool blended;
    float order;  // distance ahead for opaque items, its negation for blended ones
    uintptr_t material;
    uintptr_t mesh;
    uint32_t index;
};

}  // namespace

std::vector<uint32_t> OrderDrawItems(const CameraView& camera, float aspect, std::span<const DrawItem> items,
                                     int& culled) {
    glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    glm::vec3 forward = camera.Forward();
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (uint32_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // The range test must come before the shift, since shifting a 32-bit mask by a negative
        // count or by 32 and more is undefined.
        bool onLayer = item.layer >= 0 && item.layer < 32 && (camera.cullingMask >> item.layer) & 1u;
        // The null tests stand first because the later terms read through both pointers.
        if (!item.mesh || !item.material || item.mesh->Data().indices.empty() || !onLayer ||
            OutsideFrustum(item, viewProjection)) {
            // Added to and not reset here, so the caller chooses the starting value and can sum
            // over several cameras.
            ++culled;
            continue;
        }
        glm::vec3 centre = glm::vec3(item.model * glm::vec4(item.mesh->Data().bounds.center, 1.0f));
        float distance = glm::dot(centre - camera.position, forward);
        bool blended = IsBlended(item);
        // Blended ties keep the order they were handed in (interface layers); opaque ties group
        // material and mesh to save state changes.
        uintptr_t material = blended ? 0 : reinterpret_cast<uintptr_t>(item.material);
        uintptr_t mesh = blended ? 0 : reinterpret_cast<uintptr_t>(item.mesh);
        // The negation makes one ascending sort serve both directions: blended items 10 and 3
        // ahead get -10 and -3, so the farther one is drawn first.
        keys.push_back({EffectiveQueue(item), blended, blended ? -distance : distance, material, mesh, i});
    }
    // The sort has to be stable: blended items at equal distance in one queue have equal keys, and
    // only stability keeps their given order.
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        return std::tie(a.queue, a.blended, a.order, a.material, a.mesh) <
               std::tie(b.queue, b.blended, b.order, b.material, b.mesh);
    });
    std::vector<uint32_t> order;
    order.reserve(keys.size());
    for (const SortKey& key : keys) order.push_back(key.index);
    return order;
}

}  // namespace engine
