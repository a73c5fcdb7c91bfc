/*
 * Leads from an object, a component or an attackable to the entity it belongs to, with
 * EntityManager doing the lookup. The overloads all end in the one for SceneObject, which turns a
 * missing object or manager into none, and the unit versions only cast its answer.
 */
#include "game/world/entity/rts_extensions.h"

#include "game/combat/attackable_component.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace RTSExtensions {

Handle<Entity> GetRootEntity(Handle<SceneObject> object) {
  const Handle<EntityManager> manager = object ? EntityManager::Instance() : nullptr;
  return manager ? manager->GetRootEntity(object) : nullptr;
}

Handle<Entity> GetRootEntity(Handle<Component> component) {
  return component ? GetRootEntity(component->object()) : nullptr;
}

Handle<Entity> GetRootEntity(IAttackable& attackable) {
  // The cast gives null for an attackable that is no RTSEntityBehavior, and the component overload
  // turns that null into none.
  return GetRootEntity(Handle<Component>(dynamic_cast<RTSEntityBehavior*>(&attackable)));
}

Handle<Unit> GetRootUnit(Handle<SceneObject> object) { return GetRootEntity(object).As<Unit>(); }
Handle<Unit> GetRootUnit(Handle<Component> component) { return GetRootEntity(component).As<Unit>(); }
Handle<Unit> GetRootUnit(IAttackable& attackable) { return GetRootEntity(attackable).As<Unit>(); }

bool IsValid(Handle<Entity> entity) { return entity && !entity->isDead(); }

bool IsValid(Handle<SceneObject> object) { return object && object->activeSelf() && IsValid(GetRootEntity(object)); }

List<Handle<Entity>> ToEntities(const List<Handle<SceneObject>>& goList) {
  return goList.Select([](Handle<SceneObject> object) { return object ? object->GetComponent<Entity>() : nullptr; });
}

}  // namespace RTSExtensions

}  // namespace tide
