/*
 * Turns stage difficulty and recorded trigger actions into modifiers that the entity manager
 * applies to matching entities. Both kinds go through ModifyNewEntities, which pairs a query with
 * a handler. The handlers run later, when an entity matches, so they capture what they need by
 * value. Difficulty hands out a status effect, while a trigger action sets entity properties.
 */
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/global_var.h"
#include "game/data/stages/stage_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/params/entity_action_params.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {
namespace {

constexpr float kLeastDifficultyChange = 0.01f;

void ModifyNewEntities(const std::string& sourceId, const EntityQuery& query, EntityModifier::Handler apply) {
  const auto matches = [query](Entity& entity) {
    return EntityManager::Instance()->IsEntityMatchQuery(query, &entity);
  };
  // Where an entity stands can differ from one check to the next, so a match tied to a particular
  // location is not marked cacheable.
  const bool cacheable = query.locationId == GlobalVar::anyLocation;
  EntityManager::Instance()->AddEntityModifier(MakeRef<EntityModifier>(sourceId, matches, apply, nullptr, cacheable),
                                               false);
}

}  // namespace

void StageDataManager::ApplyAllStageDifficultyModifiers() {
  const Ref<StageConfig> stage = enterStageArgs()->stage();
  // Passes on the difference from 1, not the multiplier: 1.25 becomes 0.25 and 0.8 becomes -0.2. A
  // multiplier of 1.005 is within 0.01 of 1, so no modifier is registered for it.
  const auto apply = [this](const std::string& effectId, float multiplier) {
    if (std::abs(multiplier - 1) >= kLeastDifficultyChange) ApplyStageDifficultyModifier(effectId, multiplier - 1);
  };
  apply("EnemyStageHPBuff", stage->enemyHpMultiplier);
  apply("EnemyStageAttackBuff", stage->enemyAttackMultiplier);
}

void StageDataManager::ApplyStageDifficultyModifier(const std::string& effectId, float value) {
  const auto giveEffect = [effectId, value](const EntityEventArgs& args) {
    const auto effect = MakeRef<StatusEffect>(effectId, args.entity);
    // The value is set before AddStatus, so the effect already carries it when the handler
    // receives it.
    effect->data->customData.customValue = value;
    args.entity->effectHandler()->AddStatus(effect, false);
  };
  ModifyNewEntities(effectId, {.team = GlobalVar::Team::EnemyTeam}, {this, giveEffect});
}

void StageDataManager::ApplyAllTriggerEntityModifiers() {
  for (const auto& modifier : StageGlobalBuff().triggerEntityPropertyModifiers.Copy())
    ApplyTriggerEntityModifiers(modifier);
}

// The record holds just a trigger id and an action index; the properties themselves are read from
// the stage's configuration on each call. A trigger that is not found, or an action without
// property parameters, registers nothing.
void StageDataManager::ApplyTriggerEntityModifiers(
    const StageGlobalBuffData::TriggerEntityPropertyModifierData& triggerEntityModifier) {
  const Ref<TriggerConfig> trigger =
      enterStageArgs()->stage()->stageSettings->FindTrigger(triggerEntityModifier.triggerId);
  if (!trigger) return;
  const auto parameters =
      trigger->actions.ElementAtSafe(triggerEntityModifier.actionIdx).GetParameters<SetEntityPropetyActionParams>();
  if (!parameters) return;

  // The query is built from the action's own parameters, so later entities are chosen by the same
  // criteria that the action names.
  const EntityQuery query{.locationId = parameters->location,
                          .entityConfigId = parameters->entityId,
                          .entityType = parameters->entityType,
                          .propertyFlag = parameters->property,
                          .team = parameters->team};
  const auto setProperties = [parameters](const EntityEventArgs& args) {
    TriggerActions::SetEntityProperty(*parameters, *args.entity);
  };
  ModifyNewEntities(trigger->id, query, {this, setProperties});
}

}  // namespace tide
