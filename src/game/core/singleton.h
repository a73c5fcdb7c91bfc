#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(SingletonLifeCycleType, LiveForever, LiveSceneOnly);

/// Kept by the scene loader. While either flag is set, no manager is created.
struct SceneTeardown {
  bool sceneUnloading = false;
  bool applicationQuiting = false;

  /// Also true while the engine itself unloads a scene or ends the run.
  static bool InProgress();
};

/// The part of `Singleton<T>` that does not depend on `T`.
class SingletonBase : public Component {
 public:
  virtual SingletonLifeCycleType GetSingletonLifeCycleType() const { return SingletonLifeCycleType::LiveSceneOnly; }

 protected:
  /// Runs once for the registered instance.
  virtual void SingletonInitialize() {}

  static void FindOrCreate(Handle<SingletonBase>& instance, const TypeInfo& type);
  void Register(Handle<SingletonBase>& instance);
};

/// A manager that is a component: found in a scene or created on first use of `Instance`.
/// Open it with `REFLECTED(Manager, Singleton<Manager>)`; an `OnWake` of its own calls `Super::OnWake()` first.
template <class T>
class Singleton : public SingletonBase {
 public:
  /// May be none while a scene unloads or the application quits.
  static Handle<T> Instance() {
    Handle<SingletonBase>& instance = RunState<Slot>().instance;
    if (!instance) FindOrCreate(instance, T::StaticType());
    return static_cast<T*>(instance.get());
  }

  /// Never creates one.
  static bool Exists() { return static_cast<bool>(RunState<Slot>().instance); }

  /// Destroys the manager's object at once; the next `Instance` makes a new one.
  void DestroyInstance() { DestroyNow(object()); }

 protected:
  void OnWake() override { Register(RunState<Slot>().instance); }

 private:
  struct Slot {
    Handle<SingletonBase> instance;
  };
};

/// A manager that is a plain object, created on first use and kept for the run. Main thread only.
template <class T>
class PlainSingleton : public Object {
 public:
  /// None if it is first asked for while a scene unloads or the application quits.
  static Handle<T> Instance() {
    Ref<T>& instance = RunState<Slot>().instance;
    if (!instance && !SceneTeardown::InProgress()) {
      instance = MakeRef<T>();
      static_cast<PlainSingleton&>(*instance).SingletonInitialize();
    }
    return instance;
  }

 protected:
  virtual void SingletonInitialize() {}

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace tide
