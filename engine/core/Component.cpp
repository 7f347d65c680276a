/*
 * Keeps a component's own switch and passes its other requests to the object and scene that own
 * it, which run the hooks and routines. A component not yet attached can still be switched on or
 * off, but its transform and scene may be asked for only once it has an object.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

Scene& Component::GetScene() const { return gameObject_->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || destroyed_) return;
  // Enabling on an inactive object changes just the flag, and disabling reaches the scene only if
  // the component was running.
  if (enabled && gameObject_->ActiveInHierarchy()) {
    gameObject_->GetScene().Activate(*this);
  } else if (!enabled && activeAndEnabled_) {
    gameObject_->GetScene().Deactivate(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_) return {};  // not attached: never active
  return GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
  // The count is 0 for an unattached component, so the scene is not asked for without an object.
  if (routineCount_ > 0) GetScene().Routines().StopAll(*this);
}

std::shared_ptr<const void> Component::LifeToken() const {
  // A destroyed component gets no new token, since that would make it look alive.
  if (!lifeToken_ && !destroyed_) lifeToken_ = std::make_shared<char>(0);
  return lifeToken_;
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  // The demangled text comes from malloc, hence free, which also accepts the null of a failed
  // call.
  std::free(readable);
  return name;
}

}  // namespace engine
