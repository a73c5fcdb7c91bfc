#pragma once

#include "game/core/singleton.h"
#include "game/world/registry/entity_modifier.h"
#include "game/world/registry/entity_query.h"
#include "game/world/registry/entity_table.h"

namespace tide {

class SpecialMapLocation_Any;
class SurvivalMainCamp;
class Unit;
struct DamageEventArgs;

/// The registry of the running stage's entities. In a scene it stands after the `EntityFactory`.
class EntityManager : public Singleton<EntityManager> {
  REFLECTED(EntityManager, Singleton<EntityManager>)

 public:
  using Entities = List<Handle<Entity>>;
  using EntityEvent = Event<EntityManager&, const EntityEventArgs&>;
  /// What becomes of the stage's record of a modifier that is added under a known `sourceId`.
  enum class ModifierRecord { Replace, Keep };

  EntityManager();

  EntityEvent EntityCreated;
  EntityEvent EntityDeath;
  EntityEvent EntityWillDisppear;
  /// After the entity has been removed and counted.
  EntityEvent EntityDisappearing;
  /// The sender is the repairable component.
  Event<Object&, const EntityEventArgs&> EntityRepaired;
  EntityEvent EntityBeingAttacked;
  EntityEvent EntityHpModified;

  // Lookups and queries.

  /// A revivable entity is also found while it is down.
  Handle<Entity> GetEntity(const std::string& id) const;
  /// The nearest entity on or above `object`; remembered until that entity disappears.
  Handle<Entity> GetRootEntity(Handle<SceneObject> object) { return GetRootEntityAndObject(object).entity; }
  /// An entity and the id of the object it sits on.
  struct RootEntity {
    Handle<Entity> entity;
    ObjectId object;
  };
  /// `GetRootEntity`, with the id of the entity's object, which is remembered beside it and so read without the
  /// entity.
  RootEntity GetRootEntityAndObject(Handle<SceneObject> object) {
    if (!object) return {};
    if (const RememberedRoot* remembered = roots_.Find(object.id())) {
      return {remembered->entity, remembered->entityObject};
    }
    return FindRootEntity(object);
  }
  /// The same for an object whose id the caller holds already: the object itself is read only if it is not
  /// remembered yet.
  ALWAYS_INLINE RootEntity GetRootEntityAndObject(SceneObject* object, ObjectId id) {
    if (!object || !detail::IsLive(id)) return {};
    if (const RememberedRoot* remembered = roots_.Find(id)) return {remembered->entity, remembered->entityObject};
    return FindRootEntity(object);
  }
  Entities GetEntities(const EntityQuery& query) const;
  List<Handle<Unit>> GetUnits(const EntityQuery& query) const;
  Entities GetAllEntities() const { return globalEntityTable_.entityList(); }
  /// Ignores `characterId`, unlike the test in `GameUtils`.
  bool IsEntityMatchQuery(const EntityQuery& query, Handle<Entity> entity) const;
  /// Ordered by the number in their ids.
  Entities GetHeroesById() const;

  const EntityTable& globalEntityTable() const { return globalEntityTable_; }
  const EntityTable::EntityLookupString& idLookup() const { return globalEntityTable_.id(); }
  const EntityTable::EntityLookupString& configIdLookup() const { return globalEntityTable_.configId(); }
  const EntityTable::EntityLookupString& habitatLookup() const { return globalEntityTable_.habitat(); }
  const EntityTable::EntityLookup<int>& teamLookup() const { return globalEntityTable_.team(); }
  const EntityTable::EntityLookup<EntityType>& entityTypeLookup() const { return globalEntityTable_.entityType(); }
  const Map<Handle<SceneObject>, Handle<Entity>>& objEntityLookup() const { return objEntityLookup_; }
  const Map<Handle<Entity>, List<Handle<SceneObject>>>& entityObjLookup() const { return entityObjLookup_; }
  const Map<int, Ref<EntityTable>>& locationEntityTables() const { return locationEntityTables_; }

  // Special entities: the first that was registered, or none. The lists are the registry's own.

  Handle<Entity> MainCamp() const { return FirstWith(EntityPropertyFlag::MainCamp); }
  Handle<Entity> BaseStation() const { return FirstWith(EntityPropertyFlag::BaseStation); }
  Handle<Entity> TransformationFacility() const { return FirstWith(EntityPropertyFlag::TransformationFacility); }
  Handle<Entity> MainCampCar() const { return FirstWith(EntityPropertyFlag::MainCampCar); }
  Handle<Entity> CraftingFacility() const { return FirstWith(EntityPropertyFlag::CraftingFacility); }
  Handle<Entity> CookingFacility() const { return FirstWith(EntityPropertyFlag::CookingFacility); }
  /// The base station, or else the car it was packed into.
  Handle<Entity> Base() const { return BaseStation() ? BaseStation() : MainCampCar(); }
  const Entities& Campfires() const { return AllWith(EntityPropertyFlag::Campfire); }
  const Entities& ItemStorages() const { return AllWith(EntityPropertyFlag::ItemStorage); }
  const Entities& Heroes() const { return AllWith(EntityPropertyFlag::Hero); }
  Handle<SurvivalMainCamp> MainCampBehaviour() const;

  // Map locations.

  Ref<EntityTable> CreateLocationEntityTable(int locationId);
  void AddEntityToLocation(Handle<Entity> entity, int locationId);
  void RemoveEntityFromLocation(Handle<Entity> entity, int locationId);

  // Modifiers.

  /// A restored status effect passes `Keep`, so that what it gave before the save can still be taken back.
  void AddEntityModifier(Ref<EntityModifier> modifier, bool applyToExisting,
                         ModifierRecord record = ModifierRecord::Replace);
  void RemoveEntityModifier(Ref<EntityModifier> modifier);

  /// Files the entity anew under all its keys.
  void AssignNewEntityId(Handle<Entity> entity, std::string newId);
  /// Registers what the factory announces.
  void OnEntityCreated(Handle<SceneObject> object);
  /// Drops an entity that stayed in the tables after it went, to be revived, and is now given up for good.
  void ForgetKeptEntity(Handle<Entity> entity);

  /// Stands for the whole map.
  Ref<SpecialMapLocation_Any> anywhereLocation;

 protected:
  void OnWake() override;

 private:
  using Modifiers = List<Ref<EntityModifier>>;

  const Entities& AllWith(EntityPropertyFlag flag) const { return globalEntityTable_.GetEntityOfProperty(flag); }
  Handle<Entity> FirstWith(EntityPropertyFlag flag) const { return AllWith(flag).ElementAtSafe(0); }
  const EntityTable* FindTable(int locationId) const;

  /// An object's entry in `roots_`: what `objEntityLookup_` holds for it, and the id of the entity's object.
  struct RememberedRoot {
    ObjectId object;
    ObjectId entityObject;
    Handle<Entity> entity;
  };
  /// `objEntityLookup_` again, in one open table keyed by the slot of each object's id, so that a scan that finds a
  /// crowd reads one entry for each object rather than a bucket and a node. It holds one entry for each slot: an
  /// object that takes the slot of one that has gone takes its entry, as the earlier can no longer be asked for. Its
  /// size follows the number of objects remembered, not the highest slot.
  class RootTable {
   public:
    const RememberedRoot* Find(ObjectId id) const {
      if (entries_.empty()) return nullptr;
      for (size_t i = Home(id.slot);; i = (i + 1) & mask_) {
        const RememberedRoot& entry = entries_.data()[i];
        if (entry.object == ObjectId{}) return nullptr;
        if (entry.object.slot == id.slot) return entry.object == id ? &entry : nullptr;
      }
    }
    void Put(const RememberedRoot& root);
    /// Only if the slot's entry is still that object's.
    void Erase(ObjectId id);

   private:
    size_t Home(uint32_t slot) const { return (slot * 0x9E3779B97F4A7C15ull) >> shift_; }
    void Grow();

    List<RememberedRoot> entries_;
    size_t mask_ = 0;
    int shift_ = 64;
    int count_ = 0;
  };

  /// `GetRootEntity` for an object that is not remembered yet.
  RootEntity FindRootEntity(Handle<SceneObject> object);
  void Subscribe(Entity& entity);
  void OnEntityDeath(const EntityDeathEventArgs& args);
  void OnEntityWillDisappear(const EntityDeathEventArgs& args);
  void OnEntityDisappearing(const EntityDisappearEventArgs& args);
  void OnEntityBeingAttacked(const DamageEventArgs& args);
  void OnEntityHpModified(Entity& sender, const HpModifiedEventArgs& args);
  void OnEntityRepaired(Object& sender, const EntityEventArgs& args);
  void ForgetObjectsOf(Handle<Entity> entity);
  void LeaveAllLocations(Handle<Entity> entity);
  void HandleEntityModifiers(const EntityEventArgs& args);

  EntityTable globalEntityTable_;
  Map<Handle<SceneObject>, Handle<Entity>> objEntityLookup_;
  Map<Handle<Entity>, List<Handle<SceneObject>>> entityObjLookup_;
  /// Written and erased with `objEntityLookup_`.
  RootTable roots_;
  Map<int, Ref<EntityTable>> locationEntityTables_;
  Modifiers nonCacheableEntityModifiers_;
  Modifiers cacheableEntityModifiers_;
  /// By row id, the cacheable modifiers that matched the row's first entity.
  Map<std::string, Ref<Modifiers>> entityModifiersCache_;
};

}  // namespace tide
