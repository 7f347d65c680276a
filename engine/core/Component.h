#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class CloneMap;
class GameObject;
class Scene;
class Transform;

// Behaviour attached to a GameObject. The scene calls the hooks below; each call is guarded, so an
// exception thrown by one hook is logged and the frame goes on.
//
// Lifecycle: Awake once, when the object is first active in the hierarchy; OnEnable each time the
// component becomes active and enabled, OnDisable each time it stops being so; Start once, before its
// first Update; Update and LateUpdate every frame while active and enabled; OnDestroy once, when the
// destroyed component is freed at the end of the frame.
//
// Templates are cloned with Instantiate, which copies each component through Clone. Derive from
// Cloneable<YourType> to get a Clone that uses your copy constructor; override OnCloned to point
// references at the copies made in the same Instantiate.
class Component {
 public:
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  // Hooks, overridden by behaviours. Called by the scene; calling them directly is for tests only.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  // The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // The object was just moved under another parent (GameObject::SetParent), its placement already
  // set as the call asked (its world placement kept when worldPositionStays, else its local one);
  // components that derive values from the parent refresh them here.
  virtual void OnParentChanged(bool /*worldPositionStays*/) {}

  // A copy of this component for a cloned object, or nullptr when the type cannot be cloned.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on each copy once the whole Instantiate is made, to remap references into the copy.
  virtual void OnCloned(const CloneMap& /*map*/) {}

  // The object this component is attached to.
  GameObject& GetGameObject() const { return *gameObject_; }
  // The transform of that object.
  Transform& GetTransform() const;
  // The scene that owns the object.
  Scene& GetScene() const;

  // The component's own switch; it runs only while enabled and its object is active in the hierarchy.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const { return activeAndEnabled_; }
  // Destroy was called on this component or its object.
  bool IsDestroyed() const { return destroyed_; }

  // Starts a routine owned by this component: its first step runs inside this call. Returns an
  // empty handle (and drops the routine) when the component is disabled, destroyed or on an
  // inactive object (so Awake and OnEnable may start routines, OnDisable may not).
  RoutineHandle StartRoutine(Routine routine);
  // Stops one routine of this component for good.
  void StopRoutine(const RoutineHandle& handle);
  // Stops every routine of this component for good.
  void StopAllRoutines();

  // First component of type T on the same object, or nullptr.
  template <class T>
  T* GetComponent() const;

  // Order of creation in the scene: hooks run in this order, and lookups list components in it.
  uint64_t CreationIndex() const { return creationIndex_; }

  // Readable type name of the component (for logs and errors).
  std::string TypeName() const;
  // Token that lives exactly as long as the component is not destroyed (see ObjectRef).
  std::shared_ptr<const void> LifeToken() const;

 protected:
  Component() = default;
  // Copies the settings of a component (its enabled flag) but none of its identity or run state, so
  // a derived type's copy constructor makes a fresh, unattached copy for Clone.
  Component(const Component& other) : enabled_(other.enabled_) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineRunner;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool pendingStart_ = false;
  bool destroyed_ = false;
  bool destroyNotified_ = false;
  int routineCount_ = 0;
  uint64_t creationIndex_ = 0;
  mutable std::shared_ptr<const void> lifeToken_;  // made on first use, dropped on Destroy
};

// Gives a component type a Clone that copy-constructs it. Write `class Foo : public Cloneable<Foo>`
// (or Cloneable<Foo, Base> to sit on another base class) and keep Foo copyable.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
