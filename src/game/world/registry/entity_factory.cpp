/*
 * Turns records and rows into live entities. The Create methods differ in the record they build,
 * and all end in CreateEntity, which takes an object from the pool, settles its position, attaches
 * the record and runs the setup pipeline. That pipeline adds components, applies the row, then the
 * saved records, and last raises EntityCreated. Templates are cached by path, and preloading goes
 * through the same cache, so it also speeds up the first creation.
 */
#include "game/world/registry/entity_factory.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/global_var.h"
#include "game/core/quality/game_quantity_level.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/game_utils.h"
#include "game/world/records/component_data_synchronizer.h"
#include "game/world/records/component_records.h"
#include "game/world/records/survival_records.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr int kMaxSearchRings = 100;
constexpr int kPacedPreloadsPerSecond = 2;

// The slot that OnWake fills and Default reads.
struct CurrentFactory {
  Handle<EntityFactory> factory;
};

/// A negative team leaves out the basic record, so that the template's holds.
Ref<EntityData> NewRecord(const std::string& configId, int team, Vec3 position) {
  const Ref<EntityData> record = EntityData::NewObjectData(configId);
  if (team >= 0) record->Add<EntityBasicData>()->team = team;
  record->Add<TransformData>()->position = position;
  return record;
}

// The second lookup may still find nothing after the grant, so callers must check for none. An
// unowned character gets one fragment, which changes the player's data.
Ref<CharacterSaveData> OwnedOrGrantedCharacter(const std::string& characterId) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  if (!profile->characterData().Contains(characterId)) profile->AddCharacterFragment(characterId, 1);
  return profile->characterData().Get(characterId);
}

// Movement types other than Enemy ask for a pool size of 0; Enemy takes the number set for the
// player's quality level.
int PoolSizeFor(const EntityConfig& config) {
  if (config.movementType != EntityMovementType::Enemy) return 0;
  return GetAttribute(static_cast<GameQuantityLevel>(PlayerSaveManager::Instance()->QualityLevel()))
      .ensureEnemyPoolSize;
}

Vec3 FreeSpotFor(Entity& entity, Vec3 wanted) {
  // The new object waits at the origin, where it must not stand in its own way.
  const Handle<Collider> collider = entity.entityCollider();
  if (collider) collider->SetEnabled(false);
  // The wanted position is clamped first, so the search for a free place starts from the clamped
  // point.
  return GameUtils::GetNonOccupiedPosition(GameUtils::GetClampedPosition(wanted), GetRadius(collider), kMaxSearchRings);
}

}  // namespace

REFLECT(EntityFactory) {}

Handle<EntityFactory> EntityFactory::Default() { return RunState<CurrentFactory>().factory; }

void EntityFactory::OnWake() { RunState<CurrentFactory>().factory = this; }

// The reference points into the cache, so the assignment fills it. A failed load leaves an empty
// entry, and the next call for that path tries again.
Handle<SceneObject> EntityFactory::LoadTemplate(const std::string& path) {
  Handle<SceneObject>& original = templates_[path];
  if (!original) original = AssetBundleManager::Instance()->LoadTemplate(path);
  return original;
}

Handle<SceneObject> EntityFactory::LoadEntityTemplate(const EntityConfig& config) {
  const Handle<SceneObject> original = LoadTemplate(config.templatePath);
  if (!original) Log::Error("Entity template not found: {}", config.templatePath);
  return original;
}

// Creation.

Handle<SceneObject> EntityFactory::CreateEntity(Ref<EntityData> record, bool allowStacking) {
  // A record whose row is unknown is turned away before anything is taken from the pool.
  if (!record || !record->entityConfig()) return nullptr;
  const Handle<SceneObject> object = InstantiateEntityObject(*record->entityConfig());
  if (!object) return nullptr;
  Entity& entity = *object->GetComponent<Entity>();

  // The position is settled before the record is attached, so the pipeline hands the final one to
  // the synchronizers. The object has to exist by now, because the search uses its collider's
  // radius.
  Ref<TransformData> transform = record->transformData();
  if (!transform) transform = record->Add<TransformData>();
  if (!allowStacking) transform->position = FreeSpotFor(entity, transform->position);

  // The object may have died in an earlier use, so the flag is cleared before setup.
  entity.SetIsDead(false);
  SetObjectData(object, record);
  RunEntitySetupPipeline(object);
  return object;
}

Handle<SceneObject> EntityFactory::CreateEntityWithConfig(const std::string& configId, int team, Vec3 position,
                                                          bool allowStacking) {
  // An unknown id answers none.
  const Ref<EntityConfig> config = GameConfigManager::Instance()->entityConfig[configId];
  return config ? CreateEntityWithConfig(*config, team, position, allowStacking) : nullptr;
}

Handle<SceneObject> EntityFactory::CreateEntityWithConfig(const EntityConfig& config, int team, Vec3 position,
                                                          bool allowStacking) {
  // This branch can change the player's data, since CreatePlayerCharacter grants a hero that is
  // not owned.
  if (team == GlobalVar::Team::PlayerTeam && config.IsHero())
    return CreatePlayerCharacter(config.id, position, false, false);
  return CreateEntity(NewRecord(config.id, team, position), allowStacking);
}

Handle<SceneObject> EntityFactory::CreatePlayerCharacter(const std::string& characterId, Vec3 position,
                                                         bool allowStacking, bool inRecruitIsland) {
  const Ref<CharacterSaveData> character = OwnedOrGrantedCharacter(characterId);
  if (!character) return nullptr;
  const Ref<EntityData> record = EntityData::NewObjectData(character->id);

  const Ref<EntityBasicData> basic = record->Add<EntityBasicData>();
  basic->team = GlobalVar::Team::PlayerTeam;
  basic->inRecruitIsland = inRecruitIsland;

  const Ref<SurvivalActorData> actor = record->Add<SurvivalActorData>();
  actor->actorProfile = SurvivalActorProfile::NewProfile(*character);
  // Both are none in a new actor record, so a fresh hero gets them here, with hunger at 0 and no
  // item list yet.
  actor->inventory = MakeRef<SurvivalInventoryData>();
  actor->consumptionData = MakeRef<SurvivalConsumptionData>();

  const Ref<TransformData> transform = record->Add<TransformData>();
  transform->position = position;
  transform->scale = Vec3::one;
  return CreateEntity(record, allowStacking);
}

Handle<SceneObject> EntityFactory::CreateDeployable(const SurvivalItemConfig& deployable, Vec3 position) {
  return CreateEntity(NewRecord(deployable.metadataId, GlobalVar::Team::PlayerTeam, position), false);
}

Handle<SceneObject> EntityFactory::CreateConstruction(const std::string& targetConfigId, Vec3 position) {
  const Ref<EntityData> record =
      NewRecord(GlobalVar::SpecialConfigIds::Construction, GlobalVar::Team::PlayerTeam, position);
  // NewRecord has added the basic record, because the player's team is not negative; with a
  // negative team there would be none to write to.
  record->entityBasicData()->morphResultId = targetConfigId;
  // Stacking is allowed, so the site stays exactly at the given position.
  return CreateEntity(record, true);
}

// Each id becomes one stack with the whole count: 250 of an item makes a single stack of 250, with
// no splitting here.
Handle<SceneObject> EntityFactory::CreatePowerupBox(const Map<std::string, int>& items, Vec3 position) {
  List<Ref<SurvivalItemData>> stacks;
  for (const auto& [itemId, count] : items) {
    const Ref<SurvivalItemData> stack = SurvivalItemManager::Instance()->CreateItem(itemId);
    // An id that yields no item is dropped, so the box can hold fewer stacks than the map has
    // entries, or none.
    if (!stack) continue;
    stack->quantity = count;
    stacks.Add(stack);
  }
  return CreatePowerupBox(stacks, position);
}

Handle<SceneObject> EntityFactory::CreatePowerupBox(const List<Ref<SurvivalItemData>>& items, Vec3 position) {
  const Ref<EntityData> record =
      NewRecord(GlobalVar::SpecialConfigIds::PowerupBox, GlobalVar::Team::PlayerTeam, position);
  record->Add<SurvivalItemStorageData>()->storageData = SavableListHelper::ToSavableList(items);
  return CreateEntity(record, false);
}

Handle<SceneObject> EntityFactory::CreatePowerupBoxNearFirstCharacter(const Map<std::string, int>& items) {
  // With no living hero there is no place for the box, so nothing is created.
  const Handle<Unit> hero = CharacterControlManager::Instance()->aliveSurvivalCharacters.ElementAtSafe(0);
  return hero ? CreatePowerupBox(items, hero->object()->position()) : nullptr;
}

// The steps of a creation.

Handle<SceneObject> EntityFactory::InstantiateEntityObject(const EntityConfig& config) {
  const Handle<SceneObject> original = LoadEntityTemplate(config);
  if (!original) return nullptr;
  const Handle<SceneObject> object = ObjectPoolManager::Instance()->SpawnObject(original, PoolSizeFor(config));
  object->GetComponent<Entity>()->BeginUse();
  return object;
}

void EntityFactory::SetObjectData(Handle<SceneObject> object, Ref<EntityData> record) {
  Entity& entity = *object->GetComponent<Entity>();
  if (record) {
    entity.objectData = std::move(record);
  } else {
    // The object is reused, so its record could still hold the id and components of its last use.
    // The row id is left as it is, and the pipeline can still find the row.
    entity.objectData->SetId(std::to_string(StageDataManager::Instance()->NewEntityId()));
    entity.objectData->componentData.clear();
  }
}

// The order matters. Components come first, because the next two steps reach only synchronizers
// that are already on the object. The row goes before the records, so that saved values win over
// configured ones. The event comes last, so listeners meet a finished entity; without a row it is
// not raised at all.
void EntityFactory::RunEntitySetupPipeline(Handle<SceneObject> object) {
  const Handle<Entity> entity = object->GetComponent<Entity>();
  const Ref<EntityData> record = entity->objectData;
  if (!record->entityConfig()) {
    Log::Error("Entity config not found: {} configId: {}", object->name(), record->entityConfigId);
    return;
  }
  InstantiateComponents(entity);
  ApplyConfig(object, *record->entityConfig());
  ApplyData(object, *record);
  EntityCreated.SafeInvoke(object);
  // Cleared only after the event, so synchronizers and listeners can still read the flag.
  record->newEntity = false;
}

// Reaches weapons too, which take their row id here; ApplyData then matches records against that
// id.
void EntityFactory::ApplyConfig(Handle<SceneObject> object, const EntityConfig& config) {
  for (const auto& synchronizer : object->GetComponentsInChildren<IComponentDataSynchronizer>()) {
    synchronizer->ApplyConfig(config);
  }
}

void EntityFactory::ApplyData(Handle<SceneObject> object, const EntityData& record) {
  // Of two synchronizers with one id, the later takes the record.
  auto synchronizers = object->GetComponentsInChildren<IComponentDataSynchronizer>();
  std::reverse(synchronizers.begin(), synchronizers.end());
  // Walking a copy keeps the loop valid if a synchronizer changes the record's list while
  // applying. Data without a matching synchronizer is passed over and stays in the record.
  for (const Ref<IComponentData>& data : record.componentData.Copy()) {
    if (!data) continue;
    const auto taker =
        synchronizers.Find([&](const auto& candidate) { return candidate && candidate->id() == data->id; });
    if (taker) taker->ApplyData(data);
  }
}

// Preloading.

void EntityFactory::PreloadStageEntityDict(const Map<std::string, int>& counts) {
  const Handle<ObjectPoolManager> pools = ObjectPoolManager::Instance();
  pools->preloadCountPerSecond = -1;
  Guarded([&] {
    for (const auto& [configId, count] : counts) {
      const Ref<EntityConfig> config = GameConfigManager::Instance()->entityConfig[configId];
      for (int i = 0; config && i < count; ++i) PreloadEntity(*config);
    }
  });
  // Leaves the rate at 2 whatever it was before the call.
  pools->preloadCountPerSecond = kPacedPreloadsPerSecond;
}

// Loading goes through the template cache, so even a row with a pool size of 0 has its template
// ready for the first creation.
void EntityFactory::PreloadEntity(const EntityConfig& config) {
  if (const Handle<SceneObject> original = LoadEntityTemplate(config)) {
    ObjectPoolManager::Instance()->EnsurePoolSize(original, PoolSizeFor(config));
  }
}

}  // namespace tide
