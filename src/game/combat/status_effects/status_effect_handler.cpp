/*
 * Keeps the effects that lie on one entity. AddStatus checks a new effect, Register puts it in the
 * list and in the lookups by type and by stack, and Apply starts it. The effect itself reports its
 * end to OnEffectExit, which takes it out of all three, so the removing methods only call Exit.
 * OnEntityCreated prepares the passives of a new entity, and OnSaveRestore later adds them and
 * puts the saved effects back.
 */
#include "game/combat/status_effects/status_effect_handler.h"

#include "game/combat/status_effects/status_effect.h"
#include "game/core/global_var.h"
#include "game/data/characters/awaken_effect_config.h"
#include "game/data/combat/status_effect_config.h"
#include "game/data/entities/entity_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/stage_save_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"
#include "game/world/records/entity_synchronizers.h"
#include "game/world/stats/multiplier_set.h"

namespace tide {

namespace {

using Effects = StatusEffectHandler::Effects;

template <class Key>
void AddToLookup(Map<Key, Ref<Effects>>& lookup, const Key& key, const Ref<StatusEffect>& effect) {
  Ref<Effects>& effects = lookup[key];
  if (!effects) effects = MakeRef<Effects>();
  effects->Add(effect);
}

template <class Key>
void RemoveFromLookup(Map<Key, Ref<Effects>>& lookup, const Key& key, const StatusEffect& effect) {
  const Ref<Effects> effects = lookup.Get(key);
  // A key goes with its last effect, so a stack that is found holds at least one. An effect that
  // is not listed changes nothing.
  if (effects && effects->Remove(&effect) && effects->empty()) lookup.Remove(key);
}

/// By value: ending an effect takes it, and its children, out of the handler's lists.
void EndAll(Effects effects) {
  for (const Ref<StatusEffect>& effect : effects) effect->Exit();
}

// A hero for whom one link of this chain is missing simply has no awakened passives.
List<std::string> AwakenedPassivesOf(const Entity& hero) {
  const Handle<SurvivalActorBehaviour> actor = hero.GetComponentInChildren<SurvivalActorBehaviour>();
  const Ref<SurvivalActorProfile> profile = actor ? actor->actorProfile() : nullptr;
  const Ref<CharacterSaveData> character = profile ? profile->characterData() : nullptr;
  const Ref<AwakenEffectConfig> awakening = character ? character->awakenConfig() : nullptr;
  return awakening ? awakening->passiveSkillIds : List<std::string>();
}

}  // namespace

REFLECT(StatusEffectHandler) {}

// Adding.

bool StatusEffectHandler::AddStatus(Ref<StatusEffect> effect, bool registered) {
  const Ref<StatusEffectConfig> config = effect->statusEffectConfig();
  if (!config || entity()->isDead()) return false;
  // The order matters: making room ends earlier effects, which would be lost for nothing if the
  // new one were then refused. A forced effect skips both steps and ends none.
  if (!effect->data->forceApply && !(CanApplyStatusEffectToTarget(*effect) && MakeRoomInStack(*effect))) return false;
  effect->data->permanent = config->tag == MultiplierSet::CharStats || config->tag == MultiplierSet::Passive;
  // Listed before it is applied, because it may end inside Apply and OnEffectExit must find it;
  // listed afterwards, it would stay as a finished effect. The answer is true even then.
  if (!registered) Register(effect);
  effect->Apply(entity(), {this, &StatusEffectHandler::OnEffectExit});
  return true;
}

bool StatusEffectHandler::CanApplyStatusEffectToTarget(const StatusEffect& effect) const {
  const StatusEffectType type = effect.statusEffectConfig()->effectType;
  if (entity()->entityConfig()->statusEffectImmunities.Contains(GetName(type))) return false;
  const bool interrupts = type == StatusEffectType::Stun || type == StatusEffectType::Freeze;
  // A stun is refused by a hero in the middle of a skill, while another entity in that state goes
  // on to the targeting test.
  if (interrupts && entity()->IsHero() && entity()->entityState() == EntityFsmStateName::CastSkill) return false;
  return GameUtils::CanStatusEffectTargetEntity(effect, entity());
}

bool StatusEffectHandler::MakeRoomInStack(const StatusEffect& effect) {
  const Ref<StatusEffectConfig> config = effect.statusEffectConfig();
  const Ref<Effects> stack = statusEffectStackIdLookup_.Get(config->GetStackId());
  if (!stack || config->stackType == StatusEffectStackType::Stack) return true;
  // One effect under this stack id is enough to refuse the newcomer, permanent or not.
  if (config->stackType == StatusEffectStackType::CannotExecute) return false;
  // Walks a copy, as each Exit takes its effect out of the stack. Permanent ones stay and the new
  // effect joins them: of one permanent and two others, two end.
  for (const Ref<StatusEffect>& previous : stack->Copy()) {
    if (previous->data->permanent) continue;
    Log::Info("CancelPrevious");
    previous->Exit();
  }
  return true;
}

void StatusEffectHandler::Register(const Ref<StatusEffect>& effect) {
  const Ref<StatusEffectConfig> config = effect->statusEffectConfig();
  statusEffectList.Add(effect);
  AddToLookup(statusEffectTypeLookup_, config->effectType, effect);
  AddToLookup(statusEffectStackIdLookup_, config->GetStackId(), effect);
  // Already here, so that it hears before a restored parent does, and also of an effect that is never applied.
  effect->EffectExit.Add(this, &StatusEffectHandler::OnEffectExit);
}

// Removing.

void StatusEffectHandler::OnEffectExit(StatusEffect& effect) {
  const Ref<StatusEffectConfig> config = effect.statusEffectConfig();
  // This may drop the handler's last reference; OnExit holds the effect until its listeners are
  // done, so it can still be read below.
  statusEffectList.Remove(&effect);
  RemoveFromLookup(statusEffectTypeLookup_, config->effectType, effect);
  RemoveFromLookup(statusEffectStackIdLookup_, config->GetStackId(), effect);
  // Or a revival, which runs the restore step again, would bring back what the last save point held.
  if (auto& saved = entity()->entityData->statusEffectList) saved->Remove(effect.data);
}

Ref<StatusEffect> StatusEffectHandler::FindStatus(int id) const {
  return statusEffectList.Find([id](const Ref<StatusEffect>& effect) { return effect->data->id == id; });
}

bool StatusEffectHandler::RemoveStatus(int id) {
  // Holds the effect while Exit takes it out of the list.
  const Ref<StatusEffect> effect = FindStatus(id);
  if (effect) effect->Exit();
  return static_cast<bool>(effect);
}

void StatusEffectHandler::RemoveStatusByType(StatusEffectType type) {
  if (const Ref<Effects> effects = GetStatusByType(type)) EndAll(*effects);
}

void StatusEffectHandler::RemoveStatusByConfigId(const std::string& configId) {
  EndAll(statusEffectList.Where(
      [&](const Ref<StatusEffect>& effect) { return effect->statusEffectConfigId() == configId; }));
}

void StatusEffectHandler::RemoveAllStatus(bool forceRemove) {
  // Without force, effects with removeOnDeath off are left running.
  const Effects ending =
      statusEffectList.Where([&](const Ref<StatusEffect>& effect) { return forceRemove || effect->removeOnDeath; });
  if (ending.empty()) return;
  EndAll(ending);
  if (const auto synchronizer = entity()->GetComponent<EntityBasicDataSynchronizer>()) synchronizer->ExtractData();
}

// The entity's life.

void StatusEffectHandler::OnEntityCreated() {
  const Handle<Entity> owner = entity();
  // Other entities get no passives built here, and passives_ stays as it was. The new ones are not
  // added yet; that waits for OnSaveRestore.
  if (owner->newEntity() && !owner->isDead() && !owner->entityData->inRecruitIsland) {
    RemoveAllStatus(true);
    BuildPassives();
  }
  owner->EntityHitPointReachedZero.AddOnce(this, &StatusEffectHandler::OnEntityDeath);
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&StatusEffectHandler::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity + 1, true);
}

void StatusEffectHandler::BuildPassives() {
  List<std::string> ids;
  if (const auto parameters = entity()->entityConfig()->GetParameters<EntityConfig::SkillParams>())
    ids = parameters->skills;
  if (entity()->IsHero()) ids.AddRange(AwakenedPassivesOf(*entity()));
  // The entity is the source of its own passives, so their conditions watch the entity itself.
  passives_ = ids.Select([this](const std::string& id) { return MakeRef<StatusEffect>(id, entity()); });
}

void StatusEffectHandler::OnEntityDeath() {
  entity()->EntityHitPointReachedZero.Remove(this, &StatusEffectHandler::OnEntityDeath);
  RemoveAllStatus(false);
}

void StatusEffectHandler::OnSaveRestore() {
  // Taken out of passives_ as they are added, so a second run of this routine does not add them
  // again.
  for (const Ref<StatusEffect>& passive : std::exchange(passives_, {})) AddStatus(passive);

  // All are listed before any is applied, so that a compound effect finds its children.
  Effects restored;
  for (const Ref<StatusEffectData>& record :
       entity()->entityData->statusEffectList.value_or(List<Ref<StatusEffectData>>())) {
    const auto effect = MakeRef<StatusEffect>(record);
    // The record is tested first because reading the row of an effect without one would go through
    // a null pointer. An id that is already listed is skipped, so running the routine again does
    // not double an effect.
    if (!record || !effect->statusEffectConfig() || FindStatus(record->id)) continue;
    Register(effect);
    restored.Add(effect);
  }
  for (const Ref<StatusEffect>& effect : restored) {
    // All are registered by now, so each would meet itself in its own stack: a CannotExecute
    // effect would be refused on its own account, and one that cancels its predecessors would end
    // itself.
    effect->data->forceApply = true;
    effect->restoring = true;
    // True, since Register has run. An effect that was ended by one before it in this loop is not
    // revived, because Apply returns when ended_ is set.
    AddStatus(effect, true);
    effect->restoring = false;
  }
}

}  // namespace tide
