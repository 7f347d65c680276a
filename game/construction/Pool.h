#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

// Reuses copies of one template: an object is free while it is inactive, is handed out inactive
// for the taker to set up and switch on, and comes back by being switched off. A pool never runs
// dry: with nothing free it makes one more copy. Pool<engine::GameObject> pools plain objects;
// Pool<T> for a component type T hands out the T of each copy and has a sequential fast mode for
// redrawing many floors at once.
template <class T>
class Pool {
public:
    // An empty pool of copies of origin (a template alive for the whole run) under `parent`, or
    // under a new container object "Pool" when no parent is given.
    explicit Pool(const engine::GameObject& origin, engine::GameObject* parent = nullptr)
        : origin_(&origin), container_(parent ? parent : origin.GetScene().CreateObject("Pool")) {}
    // A pool under `parent` filled with count copies.
    Pool(const engine::GameObject& origin, engine::GameObject* parent, int count) : Pool(origin, parent) {
        PrepopulateBlockPool(count);
    }

    // Makes count copies at once.
    void PrepopulateBlockPool(int count) {
        pool_.reserve(pool_.size() + static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) CreatePoolObject();
    }

    // A free object, searched from the one handed out last and wrapping around; in fast mode
    // simply the next one in order, whatever its state. Returned inactive.
    T* GetCubeFromPool() {
        if (fast_) return NextInOrder();
        const int count = static_cast<int>(pool_.size());
        if (lastIndex_ >= count) lastIndex_ = 0;
        const int start = lastIndex_;
        for (int i = start; i < count; ++i) {
            if (IsFree(i)) return Take(i);
        }
        for (int i = 0; i < start; ++i) {
            if (IsFree(i)) return Take(i);
        }
        lastIndex_ = 0;
        return CreatePoolObject();
    }

    // Switches every object off.
    void HideAll() {
        for (T* item : pool_) ObjectOf(item).SetActive(false);
    }

    // Fast mode on: objects are handed out strictly in order. Off: every object after the last one
    // handed out that is still active is switched off.
    void TurnFast(bool enabled) {
        if (enabled) {
            fast_ = true;
            lastIndex_ = -1;
            return;
        }
        fast_ = false;
        for (int i = lastIndex_ + 1; i < static_cast<int>(pool_.size()); ++i) ObjectOf(pool_[i]).SetActive(false);
        lastIndex_ = 0;
    }

    // Every object made, in the order made.
    const std::vector<T*>& AsList() const { return pool_; }
    auto begin() const { return pool_.begin(); }
    auto end() const { return pool_.end(); }
    engine::GameObject& Container() const { return *container_; }
    int LastIndex() const { return lastIndex_; }
    bool IsFast() const { return fast_; }

private:
    static engine::GameObject& ObjectOf(T* item) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return *item;
        } else {
            return item->GetGameObject();
        }
    }

    bool IsFree(int i) const { return !ObjectOf(pool_[i]).ActiveSelf(); }

    T* Take(int i) {
        lastIndex_ = i;
        return pool_[i];
    }

    T* NextInOrder() {
        ++lastIndex_;
        if (lastIndex_ >= static_cast<int>(pool_.size())) return CreatePoolObject();
        return pool_[lastIndex_];
    }

    T* CreatePoolObject() {
        engine::GameObject* copy = container_->GetScene().Instantiate(*origin_, container_);
        copy->SetActive(false);
        T* item = nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            item = copy;
        } else {
            item = copy->GetComponent<T>();
            if (!item) throw std::logic_error("Pool template '" + origin_->Name() + "' lacks the pooled component");
        }
        pool_.push_back(item);
        return item;
    }

    const engine::GameObject* origin_;
    engine::GameObject* container_;
    std::vector<T*> pool_;
    int lastIndex_ = 0;
    bool fast_ = false;
};

}  // namespace game
