#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// A weak reference to a GameObject or a component that reads as empty once Destroy was called on
// it (or on its object), so code that outlives an object never follows a dangling pointer:
//
//   engine::ObjectRef<Chest> chest(found);
//   if (Chest* c = chest.Get()) c->Open();
template <class T>
class ObjectRef {
  static_assert(std::is_base_of_v<Component, T> || std::is_same_v<GameObject, T>,
                "ObjectRef points at a GameObject or a component");

 public:
  ObjectRef() = default;
  ObjectRef(T* object) : object_(object) {  // NOLINT: converts like a pointer
    if (object && !object->IsDestroyed()) token_ = object->LifeToken();
  }

  // The object, or nullptr once it was destroyed (or when the reference is empty).
  T* Get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace engine
