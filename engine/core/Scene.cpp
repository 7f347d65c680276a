/*
 * Owns a scene's objects and takes their components through Awake, OnEnable, Start, the per-frame
 * hooks, OnDisable and OnDestroy. Hooks are called through Invoke, which logs exceptions, so one
 * failing component doesn't stop the rest. Destruction has two stages: Destroy detaches and marks
 * at once, while FreeDestroyed later runs OnDestroy and releases the memory. Cloning builds a
 * whole tree while it is inactive and switches it on last.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
namespace {
Scene* current = nullptr;
}  // namespace

// Scenes nest: each remembers the one that was current before it, and the destructor brings that
// one back. previous_ has to read current before the body overwrites it.
Scene::Scene()
    : routines_(std::make_unique<RoutineRunner>()), tweens_(std::make_unique<TweenManager>()), previous_(current) {
  current = this;
}

Scene::~Scene() {
  // Tween callbacks may point at what the game is tearing down, so tweens go without a word.
  routines_->Clear();
  tweens_->Clear();
  for (auto* roots : {&roots_, &templateRoots_}) {
    while (!roots->empty()) Destroy(roots->back());
  }
  NotifyDestroyed();
  // Hooks run during the teardown may have started new routines or tweens, which must go before
  // the objects are freed.
  routines_->Clear();
  tweens_->Clear();
  objects_.clear();
  // Until here Current() could still return this scene to the hooks. If another scene has become
  // current since, it is left in place.
  if (current == this) current = previous_;
}

Scene& Scene::Current() {
  if (!current) throw std::logic_error("No scene is running");
  return *current;
}

bool Scene::HasCurrent() { return current != nullptr; }

GameObject* Scene::NewObject(std::string name, GameObject* parent, bool isTemplate) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject* object = objects_.back().get();
  // The parent's flag wins over the argument, so whatever is created under a template is a
  // template too.
  object->template_ = parent ? parent->template_ : isTemplate;
  object->parent_ = parent;
  object->SiblingList().push_back(object);
  object->RefreshActive(false);
  return object;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  if (parent && parent->destroyed_) {
    throw std::invalid_argument("Cannot create '" + name + "' under destroyed '" + parent->Name() + "'");
  }
  return NewObject(std::move(name), parent, false);
}

GameObject* Scene::CreateTemplate(std::string name) { return NewObject(std::move(name), nullptr, true); }

GameObject* Scene::CloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                             std::vector<std::pair<const Component*, Component*>>& copies) {
  // The root is made as an ordinary object and the children inherit that, so cloning a template
  // doesn't give another template.
  GameObject* copy = NewObject(original.name_, parent, false);
  map.Add(&original, copy);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = parent ? original.activeSelf_ : false;  // the root switches on when all is made
  copy->RefreshActive(false);
  const Transform& from = original.transform_;
  copy->transform_.SetLocal(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
  for (const auto& component : original.components_) {
    if (component->destroyed_) continue;
    std::unique_ptr<Component> clone = component->Clone();
    Component* added = copy->AddComponent(std::move(clone));
    map.Add(component.get(), added);
    // Parents come before their children in this list, and CloneWith calls OnCloned in the same
    // order.
    copies.emplace_back(component.get(), added);
  }
  for (const GameObject* child : original.children_) {
    if (!child->destroyed_) CloneTree(*child, copy, map, copies);
  }
  return copy;
}

// Every component must be cloneable before anything is made, so a failure leaves no half copy.
static void CheckCloneable(const GameObject& object) {
  for (const Component* component : object.Components()) {
    // This trial clone is dropped at once and CloneTree makes another, so Clone has to bear being
    // called twice for one copy.
    if (!component->Clone()) {
      throw std::logic_error("Cannot clone '" + object.Name() + "': its " + component->TypeName() +
                             " has no Clone (derive it from engine::Cloneable)");
    }
  }
  for (const GameObject* child : object.Children()) CheckCloneable(*child);
}

GameObject* Scene::CloneWith(const GameObject& original, GameObject* parent,
                             const std::function<void(GameObject&)>& place) {
  // The copy is an ordinary object, so it may not be hung into a template's tree.
  if (parent && (parent->destroyed_ || parent->template_)) {
    throw std::invalid_argument("Cannot instantiate '" + original.name_ + "' under '" + parent->Name() +
                                "': it is destroyed or a template");
  }
  CheckCloneable(original);
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> copies;
  GameObject* copy = CloneTree(original, nullptr, map, copies);
  // Placed before the hooks run, so OnCloned sees the final parent and position. The map is
  // complete by then, so a component can look up the copy of anything cloned in the tree.
  place(*copy);
  for (auto& pair : copies) {
    Component* target = pair.second;
    Invoke(*target, "OnCloned", [&] { target->OnCloned(map); });
  }
  // Comes last, so the copy is switched on only when it is placed and its OnCloned hooks have run.
  // An inactive original gives an inactive copy.
  copy->SetActive(original.activeSelf_);
  return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  return CloneWith(original, parent, [&](GameObject& copy) {
    if (worldPositionStays) {
      // The copy has no parent yet, so world values can be set as local ones, and SetParent then
      // keeps them. Take an original at local x = 2 under a parent at x = 10, with no rotation or
      // scaling: the copy stays at 12. Without worldPositionStays it keeps local 2 and, under a
      // new parent at 5, stands at 7.
      copy.transform_.SetLocal(original.transform_.Position(), original.transform_.Rotation(),
                               original.transform_.LossyScale());
    }
    copy.SetParent(parent, worldPositionStays);
  });
}

GameObject* Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  return CloneWith(original, parent, [&](GameObject& copy) {
    // The parent comes first, since attaching with false afterwards would turn the given world
    // placement into a local one. The scale remains the original's local scale.
    copy.SetParent(parent, false);
    copy.transform_.SetPosition(position);
    copy.transform_.SetRotation(rotation);
  });
}

void Scene::RegisterComponent(Component& component) {
  component.creationIndex_ = nextCreationIndex_++;
  // Plain pointers in creation order, which is the order of the passes below. The game objects own
  // the components.
  components_.push_back(&component);
  ++componentsVersion_;
}

template <class Hook>
void Scene::Invoke(Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& error) {
    Log::Exception(error, component.TypeName() + "." + hookName + " on '" + component.gameObject_->Name() + "'");
  } catch (...) {
    Log::UnknownException(component.TypeName() + "." + hookName + " on '" + component.gameObject_->Name() + "'");
  }
}

void Scene::Activate(Component& component) {
  if (component.destroyed_) return;
  if (!component.awoken_) {
    // Set before the call, so an Awake that leads back here isn't run again. A disabled component
    // gets its Awake too.
    component.awoken_ = true;
    Invoke(component, "Awake", [&] { component.Awake(); });
  }
  // Awake may have disabled or destroyed the component, or a nested call may have activated it
  // already, so the state is tested afresh.
  if (!component.enabled_ || component.destroyed_ || component.activeAndEnabled_ ||
      !component.gameObject_->activeInHierarchy_) {
    return;
  }
  component.activeAndEnabled_ = true;
  Invoke(component, "OnEnable", [&] { component.OnEnable(); });
  // The flag keeps a component that is switched off and on again before its Start from being
  // queued twice.
  if (!component.started_ && !component.pendingStart_) {
    component.pendingStart_ = true;
    pendingStart_.push_back(&component);
  }
}

void Scene::Deactivate(Component& component) {
  if (!component.activeAndEnabled_) return;
  // Cleared first, so a nested call returns early and OnDisable isn't run twice.
  component.activeAndEnabled_ = false;
  if (component.routineCount_ > 0) routines_->StopAll(component);
  Invoke(component, "OnDisable", [&] { component.OnDisable(); });
}

void Scene::MarkDestroyed(GameObject& object) {
  object.destroyed_ = true;
  // The token goes at once, while the object's memory stays until FreeMarked.
  object.lifeToken_.reset();
  for (GameObject* child : object.children_) MarkDestroyed(*child);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  // Done while parent_ is still set, as the sibling list depends on it.
  std::erase(object->SiblingList(), object);
  // Keep the world placement: hooks that still run (OnDisable, OnDestroy) see where it was.
  const glm::vec3 position = object->transform_.Position();
  const glm::quat rotation = object->transform_.Rotation();
  const glm::vec3 scale = object->transform_.LossyScale();
  object->parent_ = nullptr;
  // Without a parent, local and world placement are the same, so the saved world values fit here.
  object->transform_.SetLocal(position, rotation, scale);
  MarkDestroyed(*object);
  object->RefreshActive(true);
  // Walks the whole subtree. These components aren't added to destroyedComponents_, because they
  // are freed along with their objects.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* next = stack.back();
    stack.pop_back();
    tweens_->KillTarget(*next, false);
    for (auto& component : next->components_) {
      if (component->routineCount_ > 0) routines_->StopAll(*component);
      component->destroyed_ = true;
      component->lifeToken_.reset();
    }
    stack.insert(stack.end(), next->children_.begin(), next->children_.end());
  }
  hasDestroyedObjects_ = true;
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  Deactivate(*component);
  component->destroyed_ = true;
  component->lifeToken_.reset();
  // OnDisable may have started new routines: enabled_ is left as it was, and the component is
  // marked only after that hook.
  if (component->routineCount_ > 0) routines_->StopAll(*component);
  destroyedComponents_.push_back(component);
}

// Runs OnDestroy once on every destroyed component that was ever awake; hooks may destroy more.
void Scene::NotifyDestroyed() {
  // Passes repeat until one finds nothing. If the hook of the component at index 5 destroys the
  // one at index 2, this pass is already beyond it and the next one catches it.
  bool more = true;
  while (more) {
    more = false;
    // Goes by index because hooks may add components and make the vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (!component.destroyed_ || component.destroyNotified_) continue;
      component.destroyNotified_ = true;
      more = true;
      if (component.awoken_) Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
  }
}

void Scene::FreeMarked() {
  // The plain pointers are dropped first, since these tests read destroyed_ from components that
  // the steps below free.
  if (std::erase_if(components_, [](const Component* c) { return c->destroyed_; }) > 0) ++componentsVersion_;
  std::erase_if(pendingStart_, [](const Component* c) { return c->destroyed_; });
  // Single components go before whole objects, because the owner reached through gameObject_ may
  // itself be freed below.
  for (Component* component : destroyedComponents_) {
    auto& owned = component->gameObject_->components_;
    std::erase_if(owned, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
  }
  destroyedComponents_.clear();
  if (hasDestroyedObjects_) {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    hasDestroyedObjects_ = false;
  }
}

void Scene::FreeDestroyed() {
  // Must not run inside one of the passes over components_, as their loops count on the list not
  // shrinking.
  if (!hasDestroyedObjects_ && destroyedComponents_.empty()) return;
  NotifyDestroyed();
  FreeMarked();
}

GameObject* Scene::Find(std::string_view name) const {
  // All roots are tried before any descendant, so a root wins over a child of the same name under
  // an earlier root. Templates have their own root list and aren't searched.
  for (GameObject* root : roots_) {
    if (root->name_ == name) return root;
  }
  for (GameObject* root : roots_) {
    if (GameObject* found = root->FindInDescendants(name)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    // Inactive objects are found as well.
    if (!object->destroyed_ && !object->template_ && object->tag_ == tag) found.push_back(object.get());
  }
  return found;
}

int Scene::ObjectCount() const {
  // Templates are included in the count.
  return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                        [](const auto& o) { return !o->destroyed_; }));
}

void Scene::RunStartAndUpdate() {
  // Start may enable further components; they start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component& component = *pendingStart_[i];
    // Cleared before the test, so a component that is inactive now can be queued again at its next
    // activation.
    component.pendingStart_ = false;
    if (component.started_ || !component.activeAndEnabled_) continue;
    component.started_ = true;
    Invoke(component, "Start", [&] { component.Start(); });
  }
  pendingStart_.clear();
  // Components made during Update wait for the next frame: they have not started.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    if (component.activeAndEnabled_ && component.started_) Invoke(component, "Update", [&] { component.Update(); });
  }
}

void Scene::RunRoutines() { routines_->Step(); }

void Scene::RunTweens() { tweens_->Step(); }

void Scene::RunLateUpdate() {
  // Components added by these hooks lie beyond count and are left out of this pass.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    if (component.activeAndEnabled_ && component.started_) {
      Invoke(component, "LateUpdate", [&] { component.LateUpdate(); });
    }
  }
}

void Scene::SendApplicationPause(bool paused) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    // Unlike the frame passes, this doesn't ask for started_, so a component can hear of a pause
    // before its Start.
    if (component.activeAndEnabled_) {
      Invoke(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    }
  }
}

void Scene::SendApplicationQuit() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    // As with a pause, Start need not have run yet.
    if (component.activeAndEnabled_) Invoke(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
  }
}

}  // namespace engine
