/*
 * Ties a pooled unit to its actor record: the recorded weapon is equipped when the entity is
 * created and taken off when it disappears. The record must be in place before the creation
 * callback if a weapon is to come back, and ForgetFormerLife drops it before the unit stands for
 * another actor. In between, unit events keep the weapon model in its place. The rest announces
 * revive states and lets the actor speak.
 */
#include "game/survival/actors/survival_actor_behaviour.h"

#include "game/combat/active_skill.h"
#include "game/data/game_formula.h"
#include "game/data/game_massage_manager.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/actors/survival_collecting_behaviour.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/actors/survival_deploy_behaviour.h"
#include "game/survival/actors/survival_production_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/resources/survival_resource.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SurvivalActorBehaviour) { FIELD(logTextAntiSpamInterval); }

void SurvivalActorBehaviour::OnWake() {
  collect = GetComponent<SurvivalCollectingBehaviour>();
  craft = GetComponent<SurvivalCraftingBehaviour>();
  cook = GetComponent<SurvivalCookingBehaviour>();
  special = GetComponent<SurvivalSpecialActionBehaviour>();
  deploy = GetComponent<SurvivalDeployBehaviour>();
  construct = GetComponent<SurvivalConstructBehaviour>();
  inventory = GetComponent<SurvivalActorInventory>();
  consumption = GetComponent<SurvivalConsumptionBehaviour>();
  activeSkill = GetComponent<ActiveSkill>();
}

Ref<SurvivalActorData> SurvivalActorBehaviour::NewActorData(Ref<SurvivalActorProfile> profile) {
  const Ref<SurvivalActorData> record = MakeRef<SurvivalActorData>();
  record->actorProfile = std::move(profile);
  record->inventory = MakeRef<SurvivalInventoryData>();
  record->consumptionData = MakeRef<SurvivalConsumptionData>();
  return record;
}

// A record made here has no profile, so CreateActorMessage stays silent for the actor.
void SurvivalActorBehaviour::InitializeActorData() {
  if (!actorData) actorData = NewActorData(nullptr);
}

void SurvivalActorBehaviour::OnEntityCreated() {
  const Handle<Unit> owner = unit();
  // A pooled unit can come through here more than once; without this, handlers would pile up on
  // both events.
  StopListeningToUnit();
  owner->UnitRoutineChanged.Add(this,
                                [this](const Unit::UnitRoutineEventArgs& args) { OnRoutineChanged(args.target); });
  owner->UnitWeaponChanged.Add(
      this, [this](const Unit::UnitWeaponChangedEventArgs& args) { ChangeWeaponTransform(args.weapon); });

  if (const Ref<SurvivalWeaponData> weapon = equippedWeapon()) {
    // Emptied first, so that EquipWeapon starts from an unarmed record and not from one that
    // already holds this weapon.
    actorData->SetEquippedWeapon(nullptr);
    // A restored hero may hold a tool for the job it was doing: it must still go back to its weapon afterwards.
    EquipWeapon(weapon, owner->newEntity(), false);
  }
  OnRoutineChanged(nullptr);
  owner->statModifiers->UpdateCollectingTime();
}

void SurvivalActorBehaviour::OnEntityDisappearing() {
  // Listeners go first, so that a weapon event raised by the unequipping no longer reaches
  // ChangeWeaponTransform.
  StopListeningToUnit();
  UnequipWeapon(true, false, false);
}

void SurvivalActorBehaviour::StopListeningToUnit() {
  unit()->UnitRoutineChanged.RemoveAll(this);
  unit()->UnitWeaponChanged.RemoveAll(this);
}

// The spoken lines go too, or the next actor could be silenced by what the former one said. With
// no record left, InitializeActorData makes a new one.
void SurvivalActorBehaviour::ForgetFormerLife() {
  for (const Handle<AttackerComponent>& weapon : weaponComponentLookup_.Values()) unit()->DestroyWeapon(weapon);
  weaponComponentLookup_.clear();
  logTextTime_.clear();
  actorData = nullptr;
}

void SurvivalActorBehaviour::OnRoutineChanged(Handle<Entity> collectTarget) {
  const Handle<SurvivalResource> resource = collectTarget.As<SurvivalResource>();
  // A resource that asks for no equipment leaves the weapon model where it is.
  const bool bareHanded = resource && resource->requireEquipmentIds().empty();
  if (!bareHanded) ChangeWeaponTransform(unit()->activeWeapon());
}

void SurvivalActorBehaviour::SetReviveState(CharacterReviveState state) {
  // Stored before the notice, so a listener that reads reviveState() sees the new state.
  const CharacterReviveState before = std::exchange(actorData->characterStageData->reviveState, state);
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<CharacterReviveState>(this, "reviveState", before,
                                                                                     state);
}

bool SurvivalActorBehaviour::IsIngredientsEnough(const ProductionConfig& recipe) const {
  return inventory->IsIngredientsEnough(recipe);
}

void SurvivalActorBehaviour::CreateActorMessage(const std::string& key, const std::string& target) {
  if (const Ref<SurvivalActorProfile> profile = actorProfile()) {
    GameMassageManager::Instance()->NotifyActorMsg(*this, profile->characterId, key, target);
  }
}

// Compares lines by their text before localization. With an interval of 10, a line said at 100 is
// dropped at 109 and said again at 110. A dropped line does not renew its time, so a steady caller
// still gets through after each interval.
void SurvivalActorBehaviour::CreateActorMessageNonSpam(const std::string& key, const std::string& target) {
  const std::string text = target.empty() ? key : Format(key, target);
  const float now = SurvivalTimeManager::Instance()->ElapsedUnscaledRealTime();
  const float* lastShown = logTextTime_.Find(text);
  if (lastShown && now - *lastShown < static_cast<float>(logTextAntiSpamInterval)) return;
  CreateActorMessage(key, target);
  logTextTime_[text] = now;
}

}  // namespace tide
