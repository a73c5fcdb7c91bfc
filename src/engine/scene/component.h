#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/base/task.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/scene_object.h"

namespace tide {

/// A behaviour attached to a scene object. Every subclass is `REFLECTED`; set up in `OnWake`, not in a
/// constructor. An exception in a callback is logged and ends only that call.
class Component : public Object {
  REFLECTED(Component, Object)

 public:
  Component() = default;
  Component(const Component&) = delete;

  Handle<SceneObject> object() const { return object_; }
  const std::string& name() const { return object_->name(); }
  Vec3 position() const { return object_->position(); }
  std::string ToString() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
  /// Asks the processor to fetch what `isActiveAndEnabled` reads of the object, ahead of a loop's call.
  void FetchActiveAhead() const {
    if (object_) object_->FetchActiveAhead();
  }
  bool hasWoken() const { return woken_; }

  template <class T>
  Handle<T> GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  List<Handle<T>> GetComponents() const {
    return object_->GetComponents<T>();
  }
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const {
    return object_->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  List<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  Handle<T> GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
  }
  template <class T>
  Handle<T> AddOrGetComponent() const {
    return object_->AddOrGetComponent<T>();
  }

  /// Runs the routine up to its first wait. It ends when the object is deactivated or this component is
  /// destroyed (not when it is only disabled), and does not start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Which of the frequent callbacks `T` overrides; only those are ever called.
  enum Callback : unsigned { kFrame = 1, kLateFrame = 2, kFixedStep = 4, kTransformChanged = 8, kFirstFrame = 16 };
  template <class T>
  static constexpr unsigned OverriddenCallbacks() {
    using Inherited = void (Component::*)();
    return (requires {
             { &T::OnFrame } -> std::same_as<Inherited>;
           } ? 0u : kFrame) | (requires {
             { &T::OnLateFrame } -> std::same_as<Inherited>;
           } ? 0u : kLateFrame) | (requires {
             { &T::OnFixedStep } -> std::same_as<Inherited>;
           } ? 0u : kFixedStep) | (requires {
             { &T::OnTransformChanged } -> std::same_as<Inherited>;
           } ? 0u : kTransformChanged) | (requires {
             { &T::OnFirstFrame } -> std::same_as<Inherited>;
           } ? 0u : kFirstFrame);
  }

 protected:
  /// Once, inside the call that first makes the object active; also for a disabled component.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`, and after every wake of the scene or copy it came with.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken. Handles to it are still valid.
  virtual void OnTeardown() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnLowMemory() {}

  /// While enabled: the world placement has changed for the first time since it was last read.
  /// Set a flag here, and nothing more.
  virtual void OnTransformChanged() {}
  /// After waking: this object or one above it has a new parent.
  virtual void OnParentChanged() {}
  /// After waking: a child was added, removed or reordered.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class Collider;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  /// Between `OnEnable` and `OnDisable`.
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  unsigned callbacks_ = 0;
  unsigned listedFor_ = 0;
  List<RoutineHandle> routines_;
};

/// Copies the component's object and answers the copy's counterpart of the component.
template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original, Handle<SceneObject> parent = nullptr) {
  return detail::Counterpart(*original, *Instantiate(original->object(), parent)).template As<T>();
}
template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original, Vec3 position, Quat rotation, Handle<SceneObject> parent = nullptr) {
  return detail::Counterpart(*original, *Instantiate(original->object(), position, rotation, parent)).template As<T>();
}

namespace detail {

/// Whether a component is known to be a `T` by its reflected type alone.
template <class T>
constexpr bool kFoundByType = [] {
  if constexpr (requires { typename T::Self; }) {
    return std::is_base_of_v<Component, T> && std::is_same_v<typename T::Self, T>;
  } else {
    return false;
  }
}();

/// Marks a class of component that is not the interface asked for.
constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
/// Where an interface lies within a component of one class, from the component's start, kept for each pair for the
/// run; `found` is false the first time the pair is asked for.
std::ptrdiff_t& InterfaceOffset(const std::type_info& component, const std::type_info& wanted, bool& found);

// Searches for a component ask each one on the way, so a reflected class is found by its type, which takes a small
// part of the time of a `dynamic_cast`. An interface is found with the cast once for each class of component: where
// it lies within a component depends only on the component's class.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (kFoundByType<T>) {
    T* const found = component->GetType().IsA(T::StaticType()) ? static_cast<T*>(component) : nullptr;
    assert(found == dynamic_cast<T*>(component));
    return found;
  } else {
    bool known = false;
    std::ptrdiff_t& offset = InterfaceOffset(typeid(*component), typeid(T), known);
    char* const start = reinterpret_cast<char*>(component);
    if (!known) {
      T* const cast = dynamic_cast<T*>(component);
      offset = cast ? reinterpret_cast<char*>(cast) - start : kNotOne;
      return cast;
    }
    T* const found = offset == kNotOne ? nullptr : reinterpret_cast<T*>(start + offset);
    assert(found == dynamic_cast<T*>(component));
    return found;
  }
}

}  // namespace detail

/// Removes one component, at the end of the frame or at once. None is harmless.
void Destroy(Handle<Component> component);
void DestroyNow(Handle<Component> component);

}  // namespace tide
