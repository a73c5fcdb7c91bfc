/*
 * Follows each entity from the factory's announcement to its disappearance, and raises the
 * entity's events again as its own. OnEntityCreated files the entity in the global table,
 * subscribes to it, tells the listeners and applies the modifiers. OnEntityDisappearing takes it
 * out of the lookups again and then counts the death. Location tables change together with the
 * entity's own `locationIds`, and the three root lookups are written and erased together. Most
 * steps depend on their order, as listeners and handlers may call back into the registry.
 */
#include "game/world/registry/entity_manager.h"

#include <bit>

#include "game/combat/attack_damage_info.h"
#include "game/core/global_var.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/entity_modifier_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity.h"
#include "game/world/map/map_location.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

namespace {

// A team without an entry in the table is not counted, and none is made for it.
void Count(Map<int, StageData::EntityCounts>& table, int team, const Entity& entity) {
  if (StageData::EntityCounts* counts = table.Find(team)) ++(*counts)[entity.entityConfigId()];
}

/// Takes the killer out of the record, which a revivable entity keeps for its next life.
void CountKill(Entity& victim) {
  // Emptied even if nothing is counted below, so a revived entity that later disappears without a
  // new killing hit adds no second kill.
  const Handle<Entity> killer = std::exchange(victim.entityData->killedBy, SavableEntity()).Value();
  if (!killer) return;
  Count(StageDataManager::Instance()->KillCountTable(), killer->team(), victim);
  // The table above counts kills by whichever team has an entry; the daily number grows only when
  // the player's team defeats an enemy.
  if (killer->IsPlayerTeam() && victim.IsEnemyTeam()) {
    const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
    profile->SetDailyEnemyDefeated(profile->DailyEnemyDefeated() + 1);
  }
}

void NoteVideoBox(const Entity& entity) {
  if (entity.entityConfigId() == GlobalVar::SpecialConfigIds::LootBox) {
    StageDataManager::Instance()->SetHasLootBox(true);
  } else if (entity.entityConfigId() == GlobalVar::SpecialConfigIds::ResourceBox) {
    StageDataManager::Instance()->SetHasResourceBox(true);
  }
}

// This is the stage data's own map, so what is added or removed through it changes the stage's
// record.
Map<std::string, Ref<EntityModifierData>>& ModifierRecords() {
  return StageDataManager::Instance()->GetStageData()->entityModifierData;
}

}  // namespace

REFLECT(EntityManager) {}

// Made here because OnEntityCreated and OnEntityDisappearing use it without a null check.
EntityManager::EntityManager() : anywhereLocation(MakeRef<SpecialMapLocation_Any>()) {}

// If there is no default factory at this moment, the subscription is skipped and nothing here
// tries again.
void EntityManager::OnWake() {
  Super::OnWake();
  if (const Handle<EntityFactory> factory = EntityFactory::Default()) {
    factory->EntityCreated.Add(this, &EntityManager::OnEntityCreated);
  }
}

Handle<SurvivalMainCamp> EntityManager::MainCampBehaviour() const { return SurvivalMainCamp::Instance(); }

// Registration.

void EntityManager::OnEntityCreated(Handle<SceneObject> object) {
  const Handle<Entity> entity = object->GetComponent<Entity>();
  if (!entity) {
    Log::Error("Entity not found on game object: {}", object->ToString());
    return;
  }
  // AddEntityToLocation turns away an entity that is NotInitialized, so the state has to change
  // before anything below can bring the entity into a location.
  entity->initializeState = Entity::EntityInitializeState::Initializing;
  // A revived entity is still in the table from its last life, because OnEntityDisappearing keeps
  // those that can be revived. It comes before the listeners, so that they can look the entity up
  // by its id.
  if (!GetEntity(entity->id())) globalEntityTable_.AddEntity(entity);
  anywhereLocation->ClearCachedQueryResult();
  Subscribe(*entity);
  entity->NotifyEntityCreatedListeners();

  const EntityEventArgs args(entity);
  EntityCreated.SafeInvoke(*this, args);
  HandleEntityModifiers(args);
  entity->PostEntityCreated();
  entity->initializeState = Entity::EntityInitializeState::Initialized;

  // An entity may arrive dead, for instance restored from a save. It goes only now, when it is
  // filed and subscribed to, so that its disappearance finds something to undo.
  if (entity->isDead()) {
    entity->SetDisappearEffect(EntityDisappearEffect::None);
    entity->DisappearDirectly(true);
  }
  NoteVideoBox(*entity);
}

void EntityManager::Subscribe(Entity& entity) {
  // An entity that is revived before it has disappeared still has these.
  entity.EntityDeath.AddOnce(this, &EntityManager::OnEntityDeath);
  entity.EntityWillDisappear.AddOnce(this, &EntityManager::OnEntityWillDisappear);
  entity.EntityDisappearing.AddOnce(this, &EntityManager::OnEntityDisappearing);
  entity.EntityBeingAttacked.AddOnce(this, &EntityManager::OnEntityBeingAttacked);
  entity.EntityHpModified.AddOnce(this, &EntityManager::OnEntityHpModified);
  if (const Handle<SurvivalRepairable> repairable = entity.GetComponent<SurvivalRepairable>()) {
    repairable->EntityRepaired.AddOnce(this, &EntityManager::OnEntityRepaired);
  }
}

void EntityManager::OnEntityDeath(const EntityDeathEventArgs& args) {
  EntityDeath.Invoke(*this, EntityEventArgs(args.entity));
}

void EntityManager::OnEntityWillDisappear(const EntityDeathEventArgs& args) {
  EntityWillDisppear.Invoke(*this, EntityEventArgs(args.entity));
}

void EntityManager::OnEntityBeingAttacked(const DamageEventArgs& args) {
  const AttackDamageInfo& hit = args.damageInfo;
  // Only the hit that kills, and that has a source, is noted. CountKill reads the note when the
  // body disappears, which may be much later than the hit.
  if (hit.isTargetDead && hit.source) hit.target->entityData->killedBy = hit.source;
  EntityBeingAttacked.Invoke(*this, EntityEventArgs(hit.target));
}

void EntityManager::OnEntityHpModified(Entity& sender, const HpModifiedEventArgs&) {
  EntityHpModified.Invoke(*this, EntityEventArgs(&sender));
}

void EntityManager::OnEntityRepaired(Object& sender, const EntityEventArgs& args) {
  EntityRepaired.Invoke(sender, args);
}

// Removal.

void EntityManager::OnEntityDisappearing(const EntityDisappearEventArgs& args) {
  const Handle<Entity> entity = args.entity;
  // These listeners run while the entity can still be found in its tables and locations; those of
  // EntityDisappearing below run after it has left them.
  entity->NotifyEntityDisappearingListeners();
  // A revivable entity stays in the global table until ForgetKeptEntity, but loses its root
  // entries and locations like any other.
  if (!entity->CanBeRevived()) globalEntityTable_.RemoveEntity(entity);
  ForgetObjectsOf(entity);
  LeaveAllLocations(entity);
  anywhereLocation->ClearCachedQueryResult();

  CountKill(*entity);
  if (entity->shouldIncrementDeathCount)
    Count(StageDataManager::Instance()->DeathCountTable(), entity->team(), *entity);
  EntityDisappearing.Invoke(*this, EntityEventArgs(entity));
  // From here on AddEntityToLocation refuses the entity, until OnEntityCreated sees it again.
  entity->initializeState = Entity::EntityInitializeState::NotInitialized;
}

// Raises no event and counts nothing, as OnEntityDisappearing did both when the entity went down.
void EntityManager::ForgetKeptEntity(Handle<Entity> entity) {
  globalEntityTable_.RemoveEntity(entity);
  anywhereLocation->ClearCachedQueryResult();
}

// The reverse map names the objects that were resolved to this entity, so the other remembered
// objects need not be searched.
void EntityManager::ForgetObjectsOf(Handle<Entity> entity) {
  for (const Handle<SceneObject>& object : entityObjLookup_.Get(entity)) {
    objEntityLookup_.Remove(object);
    // Erase compares the whole id, so an entry that a newer object has taken over in the same slot
    // survives.
    roots_.Erase(object.id());
  }
  entityObjLookup_.Remove(entity);
}

// Lookups.

Handle<Entity> EntityManager::GetEntity(const std::string& id) const { return idLookup().Get(id).ElementAtSafe(0); }

EntityManager::RootEntity EntityManager::FindRootEntity(Handle<SceneObject> object) {
  const Handle<Entity> entity = object->GetComponentInParent<Entity>();
  // A miss is not remembered, so an object that gets an entity above it later is still resolved.
  if (!entity) return {};
  objEntityLookup_[object] = entity;
  entityObjLookup_[entity].Add(object);
  const ObjectId entityObject = entity->object().id();
  roots_.Put({object.id(), entityObject, entity});
  return {entity, entityObject};
}

// Linear probing: an object goes to its home entry or the next one that is empty or has its slot.
// Growing first keeps at least half of the entries empty, which is what ends the probes here, in
// Find and in Erase. With 16 entries, eight objects fit; for the ninth 2 * 9 = 18 exceeds 16 and
// the table grows to 32.
void EntityManager::RootTable::Put(const RememberedRoot& root) {
  if (2 * (count_ + 1) > static_cast<int>(entries_.size())) Grow();
  for (size_t i = Home(root.object.slot);; i = (i + 1) & mask_) {
    RememberedRoot& entry = entries_[i];
    if (entry.object == ObjectId{}) ++count_;
    if (entry.object == ObjectId{} || entry.object.slot == root.object.slot) {
      entry = root;
      return;
    }
  }
}

// Leaves no marker behind but closes the gap, because Find stops at the first empty entry and
// would miss whatever was pushed past it.
void EntityManager::RootTable::Erase(ObjectId id) {
  if (entries_.empty()) return;
  size_t hole = Home(id.slot);
  for (;; hole = (hole + 1) & mask_) {
    const ObjectId held = entries_[hole].object;
    if (held == ObjectId{}) return;
    if (held.slot == id.slot) {
      // The slot now belongs to a different object, whose entry must stay.
      if (held != id) return;
      break;
    }
  }
  // Each entry after the hole in its run moves into it when the hole lies between that entry's home and its place.
  for (size_t i = (hole + 1) & mask_; entries_[i].object != ObjectId{}; i = (i + 1) & mask_) {
    // Both distances are taken modulo the table size, so runs that wrap around the end work too.
    // With the hole at 3, an entry at 5 whose home is 2 has 3 >= 2 and moves; one whose home is 4
    // has 1 < 2 and stays, as a probe from 4 would never reach 3.
    if (((i - Home(entries_[i].object.slot)) & mask_) >= ((i - hole) & mask_)) {
      entries_[hole] = entries_[i];
      hole = i;
    }
  }
  entries_[hole] = {};
  --count_;
}

// The size stays a power of two, so that `mask_` can wrap an index and Home can take the top bits
// of the product: 16 entries give a shift of 60 and homes from 0 to 15. The initial shift of 64 is
// never used, since Find and Erase return on an empty table and Put grows it first.
void EntityManager::RootTable::Grow() {
  List<RememberedRoot> old = std::move(entries_);
  const size_t size = std::max<size_t>(16, 2 * old.size());
  entries_ = List<RememberedRoot>(size);
  mask_ = size - 1;
  shift_ = 64 - std::countr_zero(size);
  // Put counts each entry again as it files it under its new home.
  count_ = 0;
  for (const RememberedRoot& root : old) {
    if (root.object != ObjectId{}) Put(root);
  }
}

// The tables file an entity under the keys it has when it is added, so it has to leave them,
// change its id and enter again. It thereby moves to the end of their lists, which can change
// which entity comes first under a flag. The root lookups go by handle and object id and need no
// change.
void EntityManager::AssignNewEntityId(Handle<Entity> entity, std::string newId) {
  // Copied first, because LeaveAllLocations empties the entity's list.
  const List<int> locationIds = entity->locationIds;
  globalEntityTable_.RemoveEntity(entity);
  LeaveAllLocations(entity);
  entity->objectData->SetId(std::move(newId));
  globalEntityTable_.AddEntity(entity);
  for (const int locationId : locationIds) AddEntityToLocation(entity, locationId);
  // The locations' triggers have forgotten the collider, and would miss its leaving unless it enters anew.
  if (!locationIds.empty() && entity->entityCollider()) entity->entityCollider()->ResetContacts();

  if (const Ref<EntityListRef> minions = entity->entityData->minions) {
    for (const Handle<Entity>& minion : minions->value()) minion->entityData->master = entity;
  }
}

// Map locations.

Ref<EntityTable> EntityManager::CreateLocationEntityTable(int locationId) {
  Ref<EntityTable>& table = locationEntityTables_[locationId];
  if (table) {
    Log::Warning("Location data already added: {}", locationId);
  } else {
    // `table` refers to the map's own slot, so this assignment also stores the new table.
    table = MakeRef<EntityTable>();
  }
  return table;
}

void EntityManager::AddEntityToLocation(Handle<Entity> entity, int locationId) {
  if (!entity->componentInstantiated || entity->locationIds.Contains(locationId)) return;
  // A contact that was held back during a restore may arrive after its entity has left.
  if (entity->initializeState == Entity::EntityInitializeState::NotInitialized) return;
  // The location is noted on the entity below even if it has no table.
  if (const Ref<EntityTable> table = locationEntityTables_.Get(locationId)) table->AddEntity(entity);
  entity->locationIds.Add(locationId);
}

void EntityManager::RemoveEntityFromLocation(Handle<Entity> entity, int locationId) {
  if (!entity->componentInstantiated) return;
  if (const Ref<EntityTable> table = locationEntityTables_.Get(locationId)) table->RemoveEntity(entity);
  entity->locationIds.Remove(locationId);

  // The tables are done by now; what follows only makes the location's trigger let go of the
  // collider, and is skipped if there is no manager, location or collider.
  const Handle<MapLocation> location =
      MapLocationManager::Exists() ? MapLocationManager::Instance()->GetLocation(locationId) : nullptr;
  if (!location || !entity->entityCollider()) return;
  // Lowered only for the exit that is forced here, as the entity has already been taken out above;
  // later contacts need the flag raised again.
  location->shouldNotifyEntityManager = false;
  Guarded([&] { location->collisionTrigger()->OnTriggerExit(*entity->entityCollider()); });
  location->shouldNotifyEntityManager = true;
}

void EntityManager::LeaveAllLocations(Handle<Entity> entity) {
  // Walks a copy, because each removal takes its id out of `locationIds`.
  for (const int locationId : entity->locationIds.Copy()) RemoveEntityFromLocation(entity, locationId);
  // Needed for an entity whose components are not instantiated, for which RemoveEntityFromLocation
  // returns at once.
  entity->locationIds.clear();
}

// Modifiers.

void EntityManager::AddEntityModifier(Ref<EntityModifier> modifier, bool applyToExisting, ModifierRecord record) {
  // An unknown source gets an empty slot here, which the next line fills. With `Keep`, a record
  // that exists stays, and RemoveEntityModifier can still reach the entities noted in it.
  Ref<EntityModifierData>& stored = ModifierRecords()[modifier->sourceId];
  if (!stored || record == ModifierRecord::Replace) stored = MakeRef<EntityModifierData>();

  if (applyToExisting) {
    const auto matches = [&](Handle<Entity> entity) { return modifier->CanApplyTo(*entity); };
    for (const Handle<Entity>& entity : GetAllEntities().Where(matches))
      modifier->Apply(*this, EntityEventArgs(entity));
  }
  (modifier->cacheable ? cacheableEntityModifiers_ : nonCacheableEntityModifiers_).Add(modifier);
  // The cached lists were decided without this modifier, so each row has to be decided again.
  if (modifier->cacheable) entityModifiersCache_.clear();
}

void EntityManager::RemoveEntityModifier(Ref<EntityModifier> modifier) {
  // Holding the record keeps it alive while the exit handlers run. It belongs to the source, so it
  // may also list entities noted by another modifier with the same `sourceId`.
  if (const Ref<EntityModifierData> record = ModifierRecords().Get(modifier->sourceId)) {
    for (const Handle<Entity>& entity : record->entities->value()) {
      if (!entity->isDead()) modifier->Exit(*this, EntityEventArgs(entity));
    }
  }
  ModifierRecords().Remove(modifier->sourceId);
  (modifier->cacheable ? cacheableEntityModifiers_ : nonCacheableEntityModifiers_).Remove(modifier);
  if (modifier->cacheable) entityModifiersCache_.clear();
}

// Non-cacheable modifiers are tested for each entity; cacheable ones are tested on the first
// living entity of a row, and the matches are reused. With three cacheable modifiers of which one
// matches, the first entity costs three tests and the next of its row none.
void EntityManager::HandleEntityModifiers(const EntityEventArgs& args) {
  Entity& entity = *args.entity;
  // Walks a copy, so that a handler may add or remove modifiers.
  for (const Ref<EntityModifier>& modifier : nonCacheableEntityModifiers_.Copy()) {
    if (modifier->CanApplyTo(entity)) modifier->Apply(*this, args);
  }

  if (const Ref<Modifiers> decided = entityModifiersCache_.Get(entity.entityConfigId())) {
    for (const Ref<EntityModifier>& modifier : decided->Copy()) modifier->Apply(*this, args);
    return;
  }
  // No modifier applies to the dead, so a restored corpse must not decide for its whole row.
  if (entity.isDead()) return;
  // Stored even if nothing matches: an empty list spares later entities of the row the tests. The
  // local reference keeps the list valid if a handler clears the cache.
  const Ref<Modifiers> matching = entityModifiersCache_[entity.entityConfigId()] = MakeRef<Modifiers>();
  for (const Ref<EntityModifier>& modifier : cacheableEntityModifiers_.Copy()) {
    if (!modifier->CanApplyTo(entity)) continue;
    modifier->Apply(*this, args);
    matching->Add(modifier);
  }
}

}  // namespace tide
