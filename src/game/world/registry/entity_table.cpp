/*
 * Keeps one list of entities and a set of indexes over it in step. The constructor registers each
 * index in `lookupList_`, and AddEntity and RemoveEntity pass every change to all of them.
 */
#include "game/world/registry/entity_table.h"

#include "game/data/entities/entity_config.h"
#include "game/world/records/unit_data.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// What is not a unit gets an empty key, which the string lookup refuses, so it is left out of the
// habitat index.
std::string HabitatOf(Handle<Entity> entity) {
  const Handle<Unit> unit = entity.As<Unit>();
  return unit ? unit->unitData->habitatId : std::string();
}

}  // namespace

// An index made here is registered at once, so adding and removing need no change for a new one.
template <class Lookup, class Key>
Ref<Lookup> EntityTable::MakeLookup(const std::string& name, Key key) {
  const Ref<Lookup> lookup = MakeRef<Lookup>(key);
  AddLookup(name, lookup);
  return lookup;
}

EntityTable::EntityTable() {
  for (const EntityPropertyFlag flag : EnumValues<EntityPropertyFlag>()) {
    properties_[flag] = MakeLookup<EntityLookupBool>(
        GetName(flag), [flag](Handle<Entity> entity) { return entity->HasProperty(flag); });
  }
  id_ = MakeLookup<EntityLookupString>("id", [](Handle<Entity> entity) { return entity->id(); });
  configId_ =
      MakeLookup<EntityLookupString>("configId", [](Handle<Entity> entity) { return entity->entityConfigId(); });
  habitat_ = MakeLookup<EntityLookupString>("habitat", HabitatOf);
  team_ = MakeLookup<EntityLookup<int>>("team", [](Handle<Entity> entity) { return entity->team(); });
  entityType_ = MakeLookup<EntityLookup<EntityType>>(
      "entityType", [](Handle<Entity> entity) { return entity->entityConfig()->type; });
}

// Membership is read from the id index, so an entity needs a non-empty id to be recognised as a
// member.
void EntityTable::AddEntity(Handle<Entity> entity) {
  if (Contains(entity)) return;
  for (const auto& [name, lookup] : lookupList_) lookup->AddEntity(entity);
  entityList_.Add(entity);
}

void EntityTable::RemoveEntity(Handle<Entity> entity) {
  if (!Contains(entity)) return;
  // Each index remembers the list it put the entity in, so removal works even if the entity's team
  // or id has changed since.
  for (const auto& [name, lookup] : lookupList_) lookup->RemoveEntity(entity);
  entityList_.Remove(entity);
}

}  // namespace tide
