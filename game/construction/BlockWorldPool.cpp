/*
 * Hands out inactive scene objects in ring order and grows by one copy when a whole lap finds
 * every object active.
 */
#include "game/construction/BlockWorldPool.h"

#include "engine/core/Scene.h"

namespace game {

BlockWorldPool::BlockWorldPool(engine::Scene& scene, const engine::GameObject* origin, engine::GameObject* parent)
    : scene_(&scene), origin_(origin), container_(scene.CreateObject("Pool", parent)) {}

void BlockWorldPool::Prepopulate(int count) {
    for (int i = 0; i < count; ++i) MakeCopy();
}

engine::GameObject* BlockWorldPool::Get() {
    for (size_t tried = 0; tried < objects_.size(); ++tried) {
        size_t index = (next_ + tried) % objects_.size();
        if (!objects_[index]->ActiveSelf()) {
            // This may equal the size; the modulo in the next search wraps it to 0.
            next_ = index + 1;
            return objects_[index];
        }
    }
    engine::GameObject* copy = MakeCopy();
    // After growth the next search starts at the oldest copy, the one likeliest to have come back.
    next_ = objects_.size();
    return copy;
}

engine::GameObject* BlockWorldPool::MakeCopy() {
    engine::GameObject* copy = origin_ ? scene_->Instantiate(*origin_, container_)
                                       : scene_->CreateObject("PoolObject", container_);
    copy->SetActive(false);
    objects_.push_back(copy);
    return copy;
}

}  // namespace game
