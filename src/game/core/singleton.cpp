/*
 * Gives a manager type its one registered instance, by two ways in: `FindOrCreate` on first
 * request, and `Register` when a manager wakes by itself. Both write to the same slot, passed by
 * reference. Whichever fills it runs `SingletonInitialize`, and the other then finds the slot
 * taken.
 */
#include "game/core/singleton.h"

namespace tide {
namespace {

Handle<SingletonBase> FindInScenes(const TypeInfo& type) {
  return FindComponents<SingletonBase>().Find(
      [&type](Handle<SingletonBase> manager) { return manager->GetType().IsA(type); });
}

}  // namespace

bool SceneTeardown::InProgress() {
  const SceneTeardown& flags = RunState<SceneTeardown>();
  return flags.sceneUnloading || flags.applicationQuiting || Scenes::unloading() || Runtime::Current().quitting();
}

void SingletonBase::FindOrCreate(Handle<SingletonBase>& instance, const TypeInfo& type) {
  if (SceneTeardown::InProgress()) return;
  instance = FindInScenes(type);
  Handle<SceneObject> created;
  if (!instance) {
    // Registered while it sleeps, so that its wake finds nothing left to do.
    created = SceneObject::Create("~" + type.name);
    created->SetActive(false);
    instance = created->AddComponent(type).As<SingletonBase>();
  }
  if (instance->GetSingletonLifeCycleType() == SingletonLifeCycleType::LiveForever)
    Scenes::MakePersistent(instance->object());
  if (created) created->SetActive(true);
  instance->SingletonInitialize();
}

void SingletonBase::Register(Handle<SingletonBase>& instance) {
  if (!instance) {
    instance = this;
    SingletonInitialize();
  } else if (instance != this) {
    // The whole object goes, with its other components, not just the second manager.
    Destroy(object());
    Log::Error("Duplicate singleton");
  }
}

}  // namespace tide
