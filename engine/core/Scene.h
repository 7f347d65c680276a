#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

namespace engine {

class RoutineRunner;
class TweenManager;

// Pairs each original object and component of an Instantiate with its copy, so cloned components can
// repoint references that lead into the cloned hierarchy. References outside it map to themselves.
class CloneMap {
 public:
  template <class T>
  T* Map(T* original) const {
    if (!original) return nullptr;
    auto found = map_.find(static_cast<const void*>(original));
    return found == map_.end() ? original : static_cast<T*>(const_cast<void*>(found->second));
  }
  GameObject* Map(const GameObject* original) const { return Map(const_cast<GameObject*>(original)); }
  void Add(const void* original, const void* copy) { map_[original] = copy; }

 private:
  std::unordered_map<const void*, const void*> map_;
};

// Owns every object of a running game, calls their hooks in the frame order, and holds the routines
// and tweens that belong to them. The newest scene is the current one (Scene::Current), which the
// tween functions and the headless loop use.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene made last and still alive; throws std::logic_error when there is none.
  static Scene& Current();
  static bool HasCurrent();

  // A new active object, a root or the last child of parent.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A new template root: a hierarchy that never runs and is only cloned by Instantiate.
  GameObject* CreateTemplate(std::string name);
  // Clones an object (a template or a live one) with its children and components; every switch is
  // copied, so a copy of an active template root starts active (Awake and OnEnable run once the whole
  // copy is made, parents first). Placed under parent with the original's local placement, or with
  // its world placement when worldPositionStays. Throws std::logic_error naming a component that
  // cannot be cloned (and makes nothing).
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                          bool worldPositionStays = false);
  // Clones and places the copy at a world position and rotation.
  GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                          const glm::quat& rotation, GameObject* parent = nullptr);
  // Clones the object of a component and returns the copy's matching component.
  template <class T>
  T* Instantiate(const T& component, GameObject* parent = nullptr);

  // Destroys an object with its children: detached from its parent and switched off at once (OnDisable,
  // routines stopped, tweens on it killed), OnDestroy and freeing at the end of the frame.
  void Destroy(GameObject* object);
  // Destroys one component the same way.
  void Destroy(Component* component);

  // Root objects in sibling order (templates are not listed).
  const std::vector<GameObject*>& Roots() const { return roots_; }
  // First live object with this name anywhere (roots first, then depth first), or nullptr.
  GameObject* Find(std::string_view name) const;
  // Live objects with this tag.
  std::vector<GameObject*> FindWithTag(std::string_view tag) const;
  // First active component of type T in the scene, in creation order, or nullptr.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Number of live objects (templates included), for tests and diagnostics.
  int ObjectCount() const;

  RoutineRunner& Routines() { return *routines_; }
  TweenManager& Tweens() { return *tweens_; }

  // Frame steps, called by the frame loop in this order.
  void RunStartAndUpdate();
  void RunRoutines();
  void RunTweens();
  void RunLateUpdate();
  // OnDestroy and freeing of everything destroyed since the last call.
  void FreeDestroyed();
  // Tells every active component that the application was paused or resumed, or is quitting.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;

  GameObject* NewObject(std::string name, GameObject* parent, bool isTemplate);
  // Clones a hierarchy switched off, places it, lets the copies remap references, then switches it on.
  GameObject* CloneWith(const GameObject& original, GameObject* parent,
                        const std::function<void(GameObject&)>& place);
  GameObject* CloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                        std::vector<std::pair<const Component*, Component*>>& copies);
  void RegisterComponent(Component& component);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void MarkDestroyed(GameObject& object);
  void NotifyDestroyed();
  void FreeMarked();
  template <class Hook>
  void Invoke(Component& component, const char* hookName, Hook&& hook);
  template <class T>
  void CollectOfType(bool includeInactive, bool firstOnly, std::vector<T*>& out) const;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> templateRoots_;
  std::vector<Component*> components_;  // every live component, in creation order
  // Lookups by type keep, per queried type, the components of that type in creation order, so a
  // lookup every frame does not test every component of the scene. A bucket is made again when
  // components were added or freed since (`componentsVersion_`); (in)activity is checked per call.
  struct TypeBucket {
    uint64_t version = ~uint64_t{0};
    std::vector<Component*> components;
  };
  mutable std::unordered_map<std::type_index, TypeBucket> typeBuckets_;
  uint64_t componentsVersion_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> destroyedComponents_;
  bool hasDestroyedObjects_ = false;
  uint64_t nextCreationIndex_ = 0;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<TweenManager> tweens_;
  Scene* previous_ = nullptr;
};

template <class T>
void Scene::CollectOfType(bool includeInactive, bool firstOnly, std::vector<T*>& out) const {
  TypeBucket& bucket = typeBuckets_[std::type_index(typeid(T))];
  if (bucket.version != componentsVersion_) {
    bucket.components.clear();
    for (Component* component : components_) {
      if (dynamic_cast<T*>(component)) bucket.components.push_back(component);
    }
    bucket.version = componentsVersion_;
  }
  for (Component* component : bucket.components) {
    if (component->destroyed_ || component->gameObject_->IsTemplate()) continue;
    if (!includeInactive && !component->activeAndEnabled_) continue;
    out.push_back(static_cast<T*>(component));
    if (firstOnly) return;
  }
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  std::vector<T*> found;
  CollectOfType<T>(includeInactive, true, found);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  CollectOfType<T>(includeInactive, false, found);
  return found;
}

template <class T>
T* Scene::Instantiate(const T& component, GameObject* parent) {
  const GameObject& original = component.GetGameObject();
  GameObject* copy = Instantiate(original, parent, false);
  const auto originals = original.Components();
  const auto copies = copy->Components();
  for (size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
    if (originals[i] == &component) return static_cast<T*>(copies[i]);
  }
  return nullptr;
}

}  // namespace engine
