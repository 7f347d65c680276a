#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, tag and layer, an active switch, a transform, ordered children and
// components. Objects are made and owned by their Scene (Scene::CreateObject, Scene::Instantiate);
// pointers to them stay valid until the end of the frame in which they are destroyed.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Layer index (0..31) and its name in the layer table.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  // Sets the layer by name; throws std::invalid_argument naming an unknown layer.
  void SetLayer(std::string_view layerName);
  const std::string& LayerName() const;
  // Sets the layer of this object and every descendant.
  void SetLayerRecursively(int layer);

  // The object's own switch, and whether it and all its ancestors are on (and it is no template).
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Switches the object; components below it get OnEnable/OnDisable (and Awake the first time).
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return *scene_; }
  // Destroy was called on this object or an ancestor.
  bool IsDestroyed() const { return destroyed_; }
  // Token that lives exactly as long as the object is not destroyed (see ObjectRef).
  std::shared_ptr<const void> LifeToken() const;
  // Part of a template hierarchy: never active, only cloned.
  bool IsTemplate() const { return template_; }

  GameObject* Parent() const { return parent_; }
  // Object at the top of this object's hierarchy.
  GameObject& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // The child at an index; throws std::out_of_range naming the object and index.
  GameObject& GetChild(int index) const;
  const std::vector<GameObject*>& Children() const { return children_; }
  // Position among the parent's children (or among the scene's roots).
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves the object under a new parent (nullptr: a root), appended or at a sibling index. With
  // worldPositionStays the world placement is kept and the local one recomputed; without it the
  // local placement is kept. Throws std::invalid_argument when the parent is the object itself or
  // one of its descendants.
  void SetParent(GameObject* parent, bool worldPositionStays = true, int siblingIndex = -1);
  // True when this object is other or below it.
  bool IsChildOf(const GameObject& other) const;

  // Direct child by name, or by a path of names separated by '/' ("Panel/Button"); nullptr if none.
  GameObject* Find(std::string_view path) const;
  // First object named so in the whole hierarchy below this one (depth first), or nullptr.
  GameObject* FindInDescendants(std::string_view name) const;

  // Attaches a new component; Awake and OnEnable run at once when the object is active. To set a
  // component's scene values before its Awake, build the object switched off and switch it on last.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // Attaches an existing component (used by cloning and by factories).
  Component* AddComponent(std::unique_ptr<Component> component);
  // Destroys a component of this object (same as Scene::Destroy).
  void RemoveComponent(Component* component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // First T on this object or below it, depth first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // First T on this object or above it.
  template <class T>
  T* GetComponentInParent() const;
  // Every live component of this object, in the order they were added.
  std::vector<Component*> Components() const;

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string name);

  std::vector<GameObject*>& SiblingList();
  void RefreshActive(bool notify);
  // Calls visit on every T at and below this object until it returns false; false when stopped.
  template <class T, class Visit>
  bool VisitComponents(bool includeInactive, Visit&& visit) const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool template_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
  mutable std::shared_ptr<const void> lifeToken_;  // made on first use, dropped on Destroy
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T, class Visit>
bool GameObject::VisitComponents(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !activeInHierarchy_ && !template_) return true;
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) {
      if (!visit(typed)) return false;
    }
  }
  for (GameObject* child : children_) {
    if (!child->VisitComponents<T>(includeInactive, visit)) return false;
  }
  return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitComponents<T>(includeInactive, [&](T* typed) {
    found = typed;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitComponents<T>(includeInactive, [&](T* typed) {
    found.push_back(typed);
    return true;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (T* typed = object->GetComponent<T>()) return typed;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
