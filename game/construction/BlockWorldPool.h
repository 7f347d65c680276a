#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}

namespace game {

// Inactive copies of one template under a container object named "Pool". A copy is handed out
// inactive; the taker activates it and it returns by deactivating itself. When every copy is in
// use a new one is made, so the pool never refuses.
class BlockWorldPool {
public:
    // An empty pool of copies of `origin` (not owned; lives for the whole run) under a new
    // container object below `parent`.
    BlockWorldPool(engine::Scene& scene, const engine::GameObject* origin, engine::GameObject* parent);

    // Makes `count` inactive copies at once.
    void Prepopulate(int count);
    // An inactive copy, searched from the one handed out last and wrapping around; a new copy when
    // all are active.
    engine::GameObject* Get();
    // Every copy, in the order they were made.
    const std::vector<engine::GameObject*>& Objects() const { return objects_; }

private:
    engine::GameObject* MakeCopy();

    engine::Scene* scene_;
    const engine::GameObject* origin_;
    engine::GameObject* container_;
    std::vector<engine::GameObject*> objects_;
    size_t next_ = 0;
};

}  // namespace game
