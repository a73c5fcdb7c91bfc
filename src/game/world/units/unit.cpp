/*
 * Carries a unit through its life: waking, creation, restoring a saved state, being attacked,
 * dying, disappearing and reviving. Creation collects the components and arms the weapons, and
 * restoring then replays the saved record onto them through the setters and state machines.
 * Targets, the command and the last attacker are shared by these steps, so each ending clears
 * them. The order within a method matters, as later steps use what earlier ones set up.
 */
#include "game/world/units/unit.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/fsm/state_machine.h"
#include "game/combat/attack_target_selector.h"
#include "game/combat/attacker_component.h"
#include "game/core/global_var.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/movement/movement_ai.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/units/player_char.h"

namespace tide {

REFLECT(Unit) {
  FIELD(summoningPosition);
  FIELD(selectWeaponMode);
  FIELD(overridedIdleAnimations);
  FIELD(warmProjectileWeapon);
}

void Unit::OnWake() {
  behaviourTarget = MakeRef<ActionTarget>();
  // The death callback belongs to the current target alone; the behaviour tree's target has none.
  currentTarget = MakeRef<ActionTarget>(Action<Entity&, const EntityDeathEventArgs&>(this, &Unit::OnCurrentTargetDied));
  Super::OnWake();
  // Once a command ends, the unit no longer remembers who hit it.
  if (commandReceiver) commandReceiver->CommandFinished.Add(this, [this] { SetLastHitBy(nullptr); });
}

void Unit::OnCurrentTargetDied() {
  SetLastScanTime(0);
  if (shouldReturnToIdleWhenTargetDied) FsmSendEvent(EntityFsm::StateNameToEventName(EntityFsmStateName::Idle));
}

void Unit::OnEntityCreated() {
  Super::OnEntityCreated();
  attackTargetSelector = GetComponentInChildren<AttackTargetSelector>();
  movementController = GetComponentInChildren<SurvivalMovementController>();
  movementAI = RTSExtensions::GetComponentEnabledOnly<MovementAI>(object());
  // Comes before the `PlayerChar` step, which uses a hero's survival actor without a check.
  if (IsSurvival() || IsHero()) SetUpSurvivalActor();
  if (IsPlayerControllable()) {
    playerChar = GetComponentInChildren<PlayerChar>();
    if (playerChar) playerChar->Initialize(*this);
  }
  SetActiveWeapon(defaultWeapons().ElementAtSafe(0));
  // Walks a copy, so the loop stays valid if the list of weapons changes meanwhile.
  for (const Handle<AttackerComponent>& weapon : weapons.Copy()) {
    ApplyWeaponData(*weapon);
    weapon->InitWeapon();
  }
  // Asked first because `commandFsm()` throws when there is no such machine.
  if (hasCommandFsm()) commandFsm()->SetEnabled(enableFSM);
}

void Unit::PostEntityCreated() {
  Super::PostEntityCreated();
  if (IsHero()) AddSkillCommand();
}

void Unit::RestoreEntityState() {
  SetCurrentTargetEntity(unitData->targetEntity.Value());
  // A position that is not finite stands for no target position.
  if (unitData->targetPosition.isFinite()) SetCurrentTargetPosition(unitData->targetPosition);
  SetLastHitBy(entityData->lastHitBy.Value());

  // A unit saved in the middle of transforming resumes as idle. The record is corrected before it
  // is read below.
  if (!newEntity() && entityData->entityState == EntityFsmStateName::Transforming)
    entityData->entityState = EntityFsmStateName::Idle;
  const std::string savedState = entityData->entityState;
  if (!savedState.empty() && savedState != entityState()) entityStateFsm()->SetState(savedState);

  const Ref<UnitCommandArgs> command = unitData->commandArgs;
  if (command && command->commandType != UnitCommandType::None) commandReceiver->IssueCommand(command, false, true);
  // Comes last, so death overrides the state set above and any that the command led to.
  if (isDead()) entityStateFsm()->SetState(EntityFsmStateName::Death);
}

void Unit::UpdateProperty() {
  Super::UpdateProperty();
  // Stops a unit that loses its ability to move while in a moving state.
  if (!movementEnabled() && entityStateProperty().isMoving) {
    FsmSendEventDirectly(EntityFsm::StateNameToEventName(EntityFsmStateName::Idle));
  }
}

void Unit::OnBeingAttacked(Object& sender, const DamageEventArgs& args) {
  Super::OnBeingAttacked(sender, args);
  if (survivalActor) WearArmor();
  if (!args.damageInfo.isTargetDead && !IsPlayerTeam()) CallAlliesForHelp();
}

// Points nearby units of the same team at the attacker by marking them as if it had hit them.
void Unit::CallAlliesForHelp() {
  const Handle<Entity> attacker = lastHitBy();
  if (!RTSExtensions::IsValid(attacker)) return;
  const GeneralConfig& settings = *GameConfigManager::Instance()->generalConfig();
  const List<Handle<Entity>> allies = GameUtils::QueryEntityNearby(
      position(), settings.callAlliesForHelpRadius,
      [this](Entity& other) { return other.isUnit() && other.team() == team() && &other != this; },
      GlobalVar::LayerMasks::enemyUnitLayer());
  const float now = SurvivalTimeManager::Instance()->ElapsedRealTime();
  for (const Handle<Entity>& ally : allies) {
    // An ally hit recently keeps its own attacker. With a duration of 5 seconds, one hit 3 seconds
    // ago is passed over and one hit 8 seconds ago is redirected.
    const bool chasing = ally->lastHitBy() && now - ally->lastHitTime() <= settings.lastHitByChasingDuration;
    // The cast relies on the query having let only units through.
    if (chasing || !ally.As<Unit>()->CanTargetEntity(attacker)) continue;
    ally->SetLastHitBy(attacker);
    ally->SetLastHitTime(now);
  }
}

void Unit::OnHitPointReachedZero(const StatChangeEventArgs& args) {
  // The target is let go before the base class handles the death.
  SetCurrentTargetEntity(nullptr);
  Super::OnHitPointReachedZero(args);
}

void Unit::DisappearDirectly(bool countAsDeath) {
  SetCurrentTargetEntity(nullptr);
  Super::DisappearDirectly(countAsDeath);
}

void Unit::OnEntityDisappearing() {
  Super::OnEntityDisappearing();
  behaviourTarget->SetValue(nullptr);
  currentTarget->SetValue(nullptr);
  if (commandReceiver) commandReceiver->FinishCommand();
  // Replaced after the command is finished, so the next life starts without the old leader,
  // targets or scan time.
  unitData = MakeRef<UnitData>();
}

void Unit::OnPreloaded() {
  Super::OnPreloaded();
  for (const Handle<BehaviorTree>& tree : behaviorTrees) tree->Prepare();
}

void Unit::Revive(float hp) {
  if (entityState() == EntityFsmStateName::Death) Disappear();
  // Both machines are off before the base class revives the unit. The unit must have its command
  // machine, or the next line throws.
  entityStateFsm()->SetEnabled(false);
  commandFsm()->SetEnabled(false);
  if (IsHero()) PrepareHeroRevival();
  Super::Revive(hp);
}

}  // namespace tide
