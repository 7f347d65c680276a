/*
 * Maintains the tree of scene objects: their parents and order, whether they run, and the
 * components they own. A parent link and the matching child list state the same fact, so SetParent
 * updates both. Activity flows downwards: SetActive and SetParent end in RefreshActive, which
 * combines an object's own switch with its parent's state and has the Scene activate or deactivate
 * components. Destroyed components can remain in the list for a time, so loops over it test their
 * flag.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerTable::LAYER_COUNT) {
    throw std::out_of_range("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
  }
  layer_ = layer;
}

void GameObject::SetLayer(std::string_view layerName) { layer_ = LayerTable::Main().RequireLayer(layerName); }

const std::string& GameObject::LayerName() const { return LayerTable::Main().LayerToName(layer_); }

// A bad index throws at this first object, before any layer has changed.
void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (GameObject* child : children_) child->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(true);
}

// Recomputes whether the object runs, and on a change tells its components (Awake the first time,
// then OnEnable or OnDisable) and passes the change down to its children.
void GameObject::RefreshActive(bool notify) {
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  const bool active = activeSelf_ && parentActive && !template_ && !destroyed_;
  // Children depend on this object only through activeInHierarchy_, so if that stays the same the
  // whole subtree can be skipped.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (notify) {
    // Indexes, not iterators: a hook may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      // The flag is read again because an earlier hook in this loop may have switched the object
      // off; the remaining components must then not start.
      if (active && activeInHierarchy_) {
        scene_->Activate(component);
      } else if (!active && component.activeAndEnabled_) {
        scene_->Deactivate(component);
      }
    }
  }
  if (children_.empty()) return;
  const std::vector<GameObject*> children = children_;  // a hook may reparent
  for (GameObject* child : children) {
    // A child that a hook moved elsewhere was already refreshed by SetParent under its new parent.
    if (child->parent_ == this) child->RefreshActive(notify);
  }
}

// Once the object is destroyed no new token is made, so the result is then empty.
std::shared_ptr<const void> GameObject::LifeToken() const {
  if (!lifeToken_ && !destroyed_) lifeToken_ = std::make_shared<char>(0);
  return lifeToken_;
}

GameObject& GameObject::Root() {
  GameObject* object = this;
  while (object->parent_) object = object->parent_;
  return *object;
}

GameObject& GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range("'" + name_ + "' has no child " + std::to_string(index) + " (it has " +
                            std::to_string(children_.size()) + ")");
  }
  return *children_[static_cast<size_t>(index)];
}

// The list depends on parent_ and template_, so fetch it again after either changes.
std::vector<GameObject*>& GameObject::SiblingList() {
  if (parent_) return parent_->children_;
  return template_ ? scene_->templateRoots_ : scene_->roots_;
}

int GameObject::SiblingIndex() const {
  auto& siblings = const_cast<GameObject*>(this)->SiblingList();
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

// The index is the final position, counted without the object itself: in A, B, C, moving A to 1
// gives B, A, C. Values out of range are clamped to the ends.
void GameObject::SetSiblingIndex(int index) {
  auto& siblings = SiblingList();
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  if (found == siblings.end()) return;  // destroyed: no longer among any siblings
  siblings.erase(found);
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

// The size is one too high once the object is taken out, and the clamp corrects it: with three
// siblings, 3 becomes 2.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

bool GameObject::IsChildOf(const GameObject& other) const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (object == &other) return true;
  }
  return false;
}

// All checks come before the first change, so a throw leaves the tree as it was.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays, int siblingIndex) {
  if (destroyed_) return;
  if (parent) {
    // Such a move would close a loop, and walks up the parents, as in Root, would never end.
    if (parent->IsChildOf(*this)) {
      throw std::invalid_argument("Cannot put '" + name_ + "' under '" + parent->name_ +
                                  "': it is the object itself or one of its descendants");
    }
    if (parent->destroyed_) {
      throw std::invalid_argument("Cannot put '" + name_ + "' under destroyed '" + parent->name_ + "'");
    }
    if (parent->template_ != template_) {
      throw std::invalid_argument("Cannot put '" + name_ + "' under '" + parent->name_ +
                                  "': templates and live objects do not mix");
    }
  }
  // World placement has to be read while the old parent is still linked.
  const glm::vec3 position = transform_.Position();
  const glm::quat rotation = transform_.Rotation();
  const glm::vec3 scale = transform_.LossyScale();

  auto& oldSiblings = SiblingList();
  // Removal must come before parent_ changes, or the wrong list would be searched. It also keeps
  // the object out of the count below when the parent stays the same.
  std::erase(oldSiblings, this);
  parent_ = parent;
  auto& newSiblings = SiblingList();
  const int count = static_cast<int>(newSiblings.size());
  const int at = siblingIndex < 0 ? count : std::min(siblingIndex, count);
  newSiblings.insert(newSiblings.begin() + at, this);

  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    const glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1.0f);
    glm::vec3 local = scale;
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 6 under a parent scale of 2 becomes 3 locally. Where the parent's scale is 0
      // no division is possible, and the world value is used as is.
      if (parentScale[axis] != 0.0f) local[axis] = scale[axis] / parentScale[axis];
    }
    transform_.SetLocalScale(local);
  }
  for (const auto& component : components_) {
    if (!component->destroyed_) component->OnParentChanged(worldPositionStays);
  }
  RefreshActive(true);
}

// Each step takes the first child of that name and never backtracks: "A/B" fails if the first A
// has no B, even if a second A has one. An empty path gives nullptr, and a trailing slash is
// ignored.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* object = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* child : object->children_) {
      if (child->name_ == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    object = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return object == this ? nullptr : const_cast<GameObject*>(object);
}

GameObject* GameObject::FindInDescendants(std::string_view name) const {
  for (GameObject* child : children_) {
    if (child->name_ == name) return child;
    if (GameObject* found = child->FindInDescendants(name)) return found;
  }
  return nullptr;
}

// Takes ownership, then links and registers the component before activating it, so its hooks can
// already reach their object.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) throw std::invalid_argument("AddComponent on '" + name_ + "' got no component");
  if (component->gameObject_) {
    throw std::invalid_argument("A " + component->TypeName() + " is already attached to '" +
                                component->gameObject_->name_ + "'");
  }
  Component* added = component.get();
  added->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->RegisterComponent(*added);
  // On a destroyed object the component is born destroyed: it is never activated, and lookups skip
  // it.
  if (destroyed_) {
    added->destroyed_ = true;
  } else if (activeInHierarchy_) {
    scene_->Activate(*added);
  }
  return added;
}

void GameObject::RemoveComponent(Component* component) { scene_->Destroy(component); }

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> live;
  for (const auto& component : components_) {
    if (!component->destroyed_) live.push_back(component.get());
  }
  return live;
}

}  // namespace engine
