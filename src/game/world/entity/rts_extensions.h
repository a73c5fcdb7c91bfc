#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class IAttackable;
class Unit;

/// From objects and components to the entities they belong to. None in gives none or false out.
namespace RTSExtensions {

Handle<Entity> GetRootEntity(Handle<SceneObject> object);
Handle<Entity> GetRootEntity(Handle<Component> component);
/// None for an attackable that is no component of an entity.
Handle<Entity> GetRootEntity(IAttackable& attackable);
Handle<Unit> GetRootUnit(Handle<SceneObject> object);
Handle<Unit> GetRootUnit(Handle<Component> component);
Handle<Unit> GetRootUnit(IAttackable& attackable);

/// Present and not dead.
bool IsValid(Handle<Entity> entity);
/// Active itself, and part of a living entity.
bool IsValid(Handle<SceneObject> object);

/// Each object's own `Entity`, or none in its place.
List<Handle<Entity>> ToEntities(const List<Handle<SceneObject>>& goList);

template <class T>
Handle<T> GetComponentEnabledOnly(Handle<SceneObject> object) {
  if (!object) return nullptr;
  return object->GetComponents<T>().Find([](Handle<T> component) { return component->enabled(); });
}

template <class T>
Handle<T> GetValidComponent(Handle<SceneObject> object) {
  return IsValid(object) ? object->GetComponent<T>() : nullptr;
}

}  // namespace RTSExtensions
}  // namespace tide
