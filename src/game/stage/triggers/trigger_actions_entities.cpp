/*
 * Spawns, removes, moves and changes entities on behalf of triggers. Actions on existing entities
 * turn their parameters into an EntityQuery and treat what the EntityManager returns; spawning
 * runs from SpawnEntitySpecialEvent through SpawnEntity to the EntityFactory. A location that is
 * not found ends a spawn or a move without effect. What has to outlast the call, such as wave
 * counters, moved locations and settings for new entities, is written to the stage's data as well.
 */
#include "game/combat/attackable_component.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/global_var.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_balance_helper.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/triggers/trigger_data.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"

namespace tide::TriggerActions {
namespace {

constexpr float kAnimFadeTime = 0.3f;

using Entities = List<Handle<Entity>>;

/// Logs a location that is not there.
Handle<MapLocation> FindLocation(int id) { return MapLocationManager::Instance()->RequireLocation(id); }

Entities Select(const EntityQuery& query) { return EntityManager::Instance()->GetEntities(query); }

void GiveStatusEffect(const std::string& id, Entity& target, float value, std::optional<float> percentage = {}) {
  const auto effect = MakeRef<StatusEffect>(id, &target);
  effect->data->customData.customValue = value;
  if (percentage) effect->data->customData.customPercentage = *percentage;
  target.effectHandler()->AddStatus(effect, false);
}

void GiveStatusEffect(const TriggerPropertyStatusEffect& property, Entity& target) {
  if (!property.enabled) return;
  // Kept in a local so that it is evaluated before the percentage; C++ leaves the order of call
  // arguments open.
  const float value = property.value.value.Evaluate();
  GiveStatusEffect(property.value.id, target, value, property.value.percentage.Evaluate());
}

// The share is a fraction of the maximum: 0.25 of 200 sets 50. The bar is instant for this one
// change and then gets its former setting back. The target must have hit points; the bar may be
// missing.
void SetHitPointsAtOnce(Entity& target, float share) {
  const Handle<HitPointBar> bar = target.hitPointBar();
  const bool wasInstant = bar && std::exchange(bar->forceInstant, true);
  target.hitPoint()->SetValue(target.hitPoint()->maxValue() * share);
  if (bar) bar->forceInstant = wasInstant;
}

int SpawnCount(const SpawnActionParams& params, float quantityModifier) {
  params.quantity_var.Evaluate();
  const int count = ToInt(static_cast<float>(params.quantity) + quantityModifier);
  if (!GameBalanceHelper::Exists()) return count;
  // A quantity of 4, a modifier of 3 and a balance entry of 2 give 9. The sum stops at the limits
  // of int, and a negative count spawns nothing.
  return SaturatedSum(count, GameBalanceHelper::Instance()->spawnModifiers.Get(params.entityId));
}

Entities SelectForRemoval(const EntityRemovalParams& params) {
  Entities selected = Select({.locationId = params.location,
                              .entityConfigId = params.entityId,
                              .entityType = params.entityType,
                              .propertyFlag = params.property,
                              .team = params.team,
                              .characterId = params.characterId});
  // The value -1 takes all. With five found, 3 keeps the first three, 9 keeps five and -4 none;
  // without the clamp, resize could add empty handles.
  if (params.quantity != -1) selected.resize(Clamp(params.quantity, 0, selected.count()));
  return selected;
}

// An empty result leaves the location where it is. Of several matching entities the first counts,
// and with neither mode set the answer is the world origin.
std::optional<Vec3> NewPositionOf(const MoveLocationActionParams& params) {
  if (params.isLocationMode()) {
    if (const Handle<MapLocation> target = FindLocation(params.target)) return target->position();
    return std::nullopt;
  }
  if (params.isEntityMode()) {
    const Entities found =
        Select({.entityConfigId = params.entityId, .entityType = params.entityType, .propertyFlag = params.property});
    return found.empty() ? std::nullopt : std::optional(found[0]->object()->position());
  }
  return Vec3::zero;
}

// Facing a location goes before a set rotation, which still applies if that location does not
// exist.
void Turn(const PlayAnimParams& params, SceneObject& body) {
  const Handle<MapLocation> faced =
      params.faceLocation ? MapLocationManager::Instance()->GetLocation(params.faceLocationId) : nullptr;
  if (faced) {
    // The target is brought to the body's height so that the body does not tilt: from height 2, a
    // location at 10 is faced as if at 2.
    body.LookAt(faced->position().WithY(body.position().y), body.up());
  } else if (params.setRotation) {
    body.SetEulerAngles({0, params.targetRotation, 0});
  }
}

}  // namespace

Entities SpawnEntity(const SpawnActionParams& params, float quantityModifier) {
  const Handle<MapLocation> location = FindLocation(params.location);
  if (!location) return {};
  const int count = SpawnCount(params, quantityModifier);
  const Ref<EntityConfig> row = GameConfigManager::Instance()->entityConfig[params.entityId];
  if (!row) return {};

  // Heroes join the player's team whatever params.team says, unless isEnemyHero is set.
  const int team = row->IsHero() && !params.isEnemyHero ? GlobalVar::Team::PlayerTeam : params.team;
  Entities spawned;
  for (int i = 0; i < count; ++i) {
    const Handle<SceneObject> object =
        EntityFactory::Default()->CreateEntityWithConfig(*row, team, location->position(), params.allowStacking);
    const Handle<Entity> entity = object ? EntityManager::Instance()->GetRootEntity(object) : nullptr;
    if (!entity) continue;
    entity->entityData->isCutsceneEntity = params.isForCutscene;
    spawned.Add(entity);
  }
  return spawned;
}

Entities SpawnEntitySpecialEvent(const SpawnSpecialEventActionParams& params) {
  float& counter = StageDataManager::Instance()->Variables()[params.waveId];
  // Counts this wave and stops at maxWave. With modifierValue 2 and maxWave 5, a counter of 0
  // becomes 1 with modifier 0, 2 becomes 3 with modifier 4, and 5 stays 5 with modifier 8.
  counter = std::min(static_cast<float>(params.maxWave), std::trunc(counter) + 1);
  const float modifier = params.modifierValue * (counter - 1);

  const Entities spawned = SpawnEntity(params, params.modifierType == WaveModifierType::Quantity ? modifier : 0);
  for (const Handle<Entity>& entity : spawned) {
    // Waves of these two kinds keep their size and strengthen each entity instead; the first wave
    // gets the effect too, with value 0.
    if (params.modifierType == WaveModifierType::HP) GiveStatusEffect("EnemyWaveHPBuff", *entity, modifier);
    if (params.modifierType == WaveModifierType::Attack) GiveStatusEffect("EnemyWaveAttackBuff", *entity, modifier);
  }
  return spawned;
}

void KillEntity(const KillEntityActionParams& params) {
  for (const Handle<Entity>& entity : SelectForRemoval(params)) entity->KillIt();
}

void RemoveEntity(const RemoveEntityActionParams& params) {
  for (const Handle<Entity>& entity : SelectForRemoval(params)) {
    // Has to be set before the entity disappears; KillEntity leaves this setting alone.
    entity->entityData->willGenerateCorpse = false;
    entity->DisappearDirectly(false);
  }
}

void AddCharacter(const AddCharacterActionParams& params) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  // Comes before the location is looked up, so a character new to the profile gets the fragment
  // even if the place is missing.
  if (!profile->characterData().Contains(params.charId)) profile->AddCharacterFragment(params.charId, 1);
  const Handle<MapLocation> location = FindLocation(params.location);
  if (!location) return;
  EntityFactory::Default()->CreatePlayerCharacter(params.charId, location->position(), false, false);
}

void SetEntitiesProperty(const SetEntityPropetyActionParams& params, const TriggerData& trigger) {
  if (params.existingEntities) {
    const EntityQuery query{.locationId = params.location,
                            .entityConfigId = params.entityId,
                            .entityType = params.entityType,
                            .propertyFlag = params.property,
                            .team = params.team};
    for (const Handle<Entity>& entity : Select(query)) SetEntityProperty(params, *entity);
  }
  if (params.newEntities) {
    // Stores which action of which trigger applies, not its settings, so the entry depends on the
    // order of actions in the trigger's config.
    const StageGlobalBuffData::TriggerEntityPropertyModifierData modifier{trigger.configId,
                                                                          trigger.executingActionIndex};
    StageDataManager::Instance()->StageGlobalBuff().triggerEntityPropertyModifiers.Add(modifier);
    StageDataManager::Instance()->ApplyTriggerEntityModifiers(modifier);
  }
}

// Changes what is enabled and leaves the rest. An entity without hit points or an attackable part
// skips those settings and still takes the others.
void SetEntityProperty(const SetEntityPropetyActionParams& params, Entity& target) {
  if (target.hitPoint()) {
    if (params.hpPercentage.enabled) SetHitPointsAtOnce(target, params.hpPercentage.value);
    if (params.invincible.enabled) target.hitPoint()->Invincible = params.invincible.value;
  }
  if (params.attackable.enabled && target.attackable()) target.attackable()->isAttackable = params.attackable.value;
  if (params.selectable.enabled) target.SetIsSelectable(params.selectable.value);
  if (params.movementEnabled.enabled) target.SetMovementEnabled(params.movementEnabled.value);
  if (params.behaviourEnabled.enabled) target.SetBehaviourEnabled(params.behaviourEnabled.value);
  GiveStatusEffect(params.statusEffect, target);
  GiveStatusEffect(params.statusEffect2, target);
  GiveStatusEffect(params.statusEffect3, target);
}

void MoveLocation(const MoveLocationActionParams& params) {
  const Handle<MapLocation> location = FindLocation(params.location);
  if (!location) return;
  const std::optional<Vec3> position = NewPositionOf(params);
  if (!position) return;
  location->object()->SetPosition(*position);
  // The stage's record has to follow the scene object, or the two would disagree about where the
  // location is.
  StageDataManager::Instance()->MapLocationData()[params.location].position = *position;
}

void PlayAnim(const PlayAnimParams& params) {
  const Entities selected = Select({.locationId = params.location,
                                    .entityConfigId = params.entityId,
                                    .entityType = params.entityType,
                                    .propertyFlag = params.property});
  if (selected.empty()) Log::Warning("Entity not found for PlayAnim");
  for (const Handle<Entity>& entity : selected) {
    // Buildings are passed over unless the action names an entity id, so a broad query by type or
    // place does not turn or animate them.
    if (entity->IsBuilding() && !params.useEntityId()) continue;
    Turn(params, *entity->object());
    if (!params.animName.empty()) entity->PlayAnimationDirectly(params.animName, params.loop, kAnimFadeTime);
  }
}

}  // namespace tide::TriggerActions
