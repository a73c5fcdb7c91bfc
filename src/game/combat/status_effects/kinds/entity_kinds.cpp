/*
 * Runs effects that reach beyond their own bearer: child effects for entities matching a query, a
 * speed change for the main camp car, add-ons for base stations, and summons. The first three go
 * through AddRule, which registers a modifier with the EntityManager and returns an Undo that
 * removes it. The effect's custom data carries the state between calls: whether it has been
 * activated, and the ids of the entities it created. Summoning and attaching check the activated
 * flag so as not to create twice, and UnsummonMinion empties the list and clears the flag.
 */
#include "game/combat/status_effects/kinds/kinds.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/stage/entity_modifier_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_main_camp_car.h"
#include "game/units/movement/movement_ai.h"
#include "game/world/records/entity_data.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide::StatusEffectKinds {

namespace {

using EntityStep = void (*)(const Args&, Entity&);

// Both the modifier's source and the lookup of its record use this string, so the two must keep
// the same form.
std::string SourceIdOf(const Args& args) { return std::to_string(args.statusEffect->data->id); }

/// A rule that is `resumed` has reached the present entities before, and keeps its record of them.
Undo AddRule(const Args& args, EntityModifier::Predicate predicate, EntityStep apply, EntityStep exit, bool resumed) {
  const auto handlerOf = [&](EntityStep step) -> EntityModifier::Handler {
    return {args.statusEffect, [args, step](const EntityEventArgs& matched) { step(args, *matched.entity); }};
  };
  const auto modifier = MakeRef<EntityModifier>(SourceIdOf(args), predicate, handlerOf(apply), handlerOf(exit), true);
  const Handle<EntityManager> registry = EntityManager::Instance();
  using enum EntityManager::ModifierRecord;
  // A new rule passes true and Replace, a resumed one false and Keep. Without the difference a
  // resumed query rule would give the present entities their children a second time.
  registry->AddEntityModifier(modifier, !resumed, resumed ? Keep : Replace);
  return {registry, [registry, modifier] { registry->RemoveEntityModifier(modifier); }};
}

// A child effect for every entity of a query.

Ref<EntityModifierData> RecordOf(const Args& args) {
  return StageDataManager::Instance()->GetStageData()->entityModifierData.Get(SourceIdOf(args));
}

void GiveChild(const Args& args, Entity& entity) {
  if (!entity.effectHandler()) return;
  const Ref<StatusEffect> child =
      args.CreateChild(args.GetParameters<StatusEffectConfig::AddEntityModifierParams>()->effectId);
  // Copied before AddStatus, so that the child is added with its parent's values.
  auto& custom = child->data->customData;
  custom.customValue = args.customData().customValue;
  custom.customPercentage = args.customData().customPercentage;
  custom.overridedParameters = args.customData().overridedParameters;
  entity.effectHandler()->AddStatus(child);
  // The id is the link back to the child: TakeChildrenBack finds it here under the entity's id and
  // turns it into a number again.
  if (const auto record = RecordOf(args)) record->statusEffectLookup[entity.id()].Add(std::to_string(child->data->id));
}

void TakeChildrenBack(const Args& args, Entity& entity) {
  const Ref<EntityModifierData> record = RecordOf(args);
  if (!record) return;
  for (const std::string& id : record->statusEffectLookup.Get(entity.id())) {
    if (!entity.effectHandler()->RemoveStatus(std::stoi(id))) Log::Error("Status effect not removed {}", id);
  }
}

Undo AddQueryRule(const Args& args) {
  const auto parameters = args.GetParameters<StatusEffectConfig::AddEntityModifierParams>();
  const EntityQuery query{.entityConfigId = parameters->entityConfigId,
                          .entityType = parameters->entityType,
                          .propertyFlag = parameters->propertyFlag,
                          .team = parameters->team};
  const auto matches = [query](Entity& entity) {
    return EntityManager::Instance()->IsEntityMatchQuery(query, &entity);
  };
  // The flag is read here and set only afterwards. In the other order a new rule would count as
  // resumed and pass over the entities already present.
  const Undo undo = AddRule(args, matches, GiveChild, TakeChildrenBack, args.customData().statusEffectActivated);
  args.customData().statusEffectActivated = true;
  return undo;
}

Undo AddCarSpeedRule(const Args& args) {
  // An EntityStep is a plain function pointer, so these functions capture nothing and get the
  // effect's arguments as rule.
  const EntityStep speedUp = [](const Args& rule, Entity& car) {
    if (car.isUnit()) car.statModifiers->movementSpeedMultiplier.AddBuff(rule.GetValue());
  };
  const EntityStep slowDown = [](const Args& rule, Entity& car) {
    if (car.isUnit()) car.statModifiers->movementSpeedMultiplier.RemoveBuff(rule.GetValue());
  };
  return AddRule(args, &Entity::IsMainCampCar, speedUp, slowDown, false);
}

// Summons and add-ons.

Handle<Entity> CreateMinion(const Args& args, const std::string& configId, int team, Vec3 position,
                            bool allowStacking) {
  const Handle<SceneObject> object =
      EntityFactory::Default()->CreateEntityWithConfig(configId, team, position, allowStacking);
  if (!object) return nullptr;
  const Handle<Entity> minion = object->GetComponent<Entity>();
  // Each creation is noted here, since UnsummonMinion knows its entities only by these ids.
  args.customData().summonedMinionIds.Add(minion->id());
  return minion;
}

void FollowSummoner(Handle<Unit> minion, Handle<Unit> summoner) {
  const Handle<SquadMovementAI> squad = minion ? minion->GetComponent<SquadMovementAI>() : nullptr;
  if (!squad) return;
  squad->SetLeader(summoner);
  squad->SetEnabled(true);
  minion->SetLeader(summoner);
  minion->movementAI = squad;
}

void SummonMinion(const Args& args) {
  const Handle<Unit> unit = args.unit();
  // An effect that has already summoned does not do so again until UnsummonMinion clears the flag.
  if (!unit || args.customData().statusEffectActivated) return;
  const auto parameters = args.GetParameters<StatusEffectConfig::SummonParams>();
  for (const auto& [configId, count] : parameters->entities) {
    for (int made = 0; made < count; ++made) {
      const Vec3 position = (unit->summoningPosition ? unit->summoningPosition : unit->object())->position();
      const Handle<Entity> minion = CreateMinion(args, configId, unit->team(), position, false);
      // Ends only the inner loop. If the second of three entities of one config fails, one is kept
      // and the next config is still tried.
      if (!minion) break;
      FollowSummoner(minion.As<Unit>(), unit);
    }
  }
  args.customData().statusEffectActivated = true;
}

void DropPackedFacility(SurvivalMainCampCar& car, const std::string& entityId) {
  // The dictionary is keyed by config id, so the entity has to be searched for among the values.
  for (const std::string& configId : car.facilitiesDataDict.Keys()) {
    if (car.facilitiesDataDict[configId]->id() == entityId) car.facilitiesDataDict.Remove(configId);
  }
}

void UnsummonMinion(const Args& args, Handle<Entity> master) {
  // With the main camp car as master the entities are dropped from the car's facility data;
  // otherwise, also with no master, they are looked up by id and killed.
  const bool packed = master && master->IsMainCampCar();
  // The list is emptied before the first entity is killed, so whatever a death sets off finds no
  // ids left to handle twice.
  for (const std::string& id : std::exchange(args.customData().summonedMinionIds, {})) {
    if (packed) {
      DropPackedFacility(*master->GetComponentInChildren<SurvivalMainCampCar>(), id);
    } else if (const Handle<Entity> minion = EntityManager::Instance()->GetEntity(id)) {
      minion->KillIt();
    }
  }
  args.customData().statusEffectActivated = false;
}

Undo SummonForAWhile(const Args& args) {
  SummonMinion(args);
  return {args.statusEffect, [args] { UnsummonMinion(args, nullptr); }};
}

void AttachAddon(const Args& args, Entity& station) {
  // One add-on per effect: once it is attached, further matching stations are passed over.
  if (args.customData().statusEffectActivated) return;
  const std::string configId = args.GetParameters<StatusEffectConfig::BaseAddonParams>()->addon;
  const Handle<Entity> addon = CreateMinion(args, configId, station.team(), station.object()->position(), true);
  // The flag stays unset after a failure, so the next matching station gets a try.
  if (!addon) return;
  station.AddSubentity(addon);
  args.customData().statusEffectActivated = true;
}

Undo AddAddonRule(const Args& args) {
  const EntityStep detach = [](const Args& rule, Entity& master) { UnsummonMinion(rule, &master); };
  return AddRule(args, &Entity::IsBaseStation, AttachAddon, detach, args.customData().statusEffectActivated);
}

}  // namespace

void SetEntityHandlers(StatusEffectActions& actions) {
  using enum StatusEffectType;
  switch (actions.type) {
    case AddEntityModifier: return actions.SetReversible(AddQueryRule);
    case MainCampCarMovementSpeed: return actions.SetReversible(AddCarSpeedRule);
    case BaseAddon: return actions.SetReversible(AddAddonRule);
    case SummonMinions: return actions.SetReversible(SummonForAWhile);
    case Summon: return actions.SetOneWay(SummonMinion);
    default: return;
  }
}

}  // namespace tide::StatusEffectKinds
