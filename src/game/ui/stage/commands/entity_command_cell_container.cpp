/*
 * Turns the commands that a list of entities offers into a grid of slots, and a pressed slot into
 * orders for those entities. SetEntity rebuilds the root layout; ProcessCommand then opens a
 * submenu, steps back out of one, or starts a routine that finds a target. Where a target must be
 * picked, the routine waits on a PendingStep until the selection manager, the building manager,
 * cancelEvent or a full reset settles it. The stack of open menus decides which layout and owners
 * a slot number refers to, so code that changes the stack must keep currentCommandButtons_ and
 * currentCommandOwners_ in step with it.
 */
#include "game/ui/stage/commands/entity_command_cell_container.h"

#include "game/combat/active_skill.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/building_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/action_target.h"
#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

/// A targeting step that waits for its first event. Chosen is true, cancelled false.
struct EntityCommandCellContainer::PendingStep {
  // HandleCommandButtonAction awaits this: true goes on to issue the command, false only leaves
  // the special selection mode.
  Future<bool> outcome;
  // One undo for each event the step listens to. A building step has three: position chosen, mode
  // changed and cancelled.
  List<std::function<void()>> detach;

  void Settle(bool chosen) {
    // Listeners go before the outcome completes, because completing it may resume the routine, and
    // leaving the selection mode there could raise an event this step still hears.
    for (const std::function<void()>& undo : std::exchange(detach, {})) undo();
    outcome.Complete(chosen);
  }
};

namespace {

// Keeps the order and drops whatever is not a unit: two units and one other entity give two
// handles.
List<Handle<Unit>> UnitsAmong(const EntityCommandCellContainer::Entities& entities) {
  List<Handle<Unit>> units;
  for (const Handle<Entity>& entity : entities) {
    if (const Handle<Unit> unit = entity.As<Unit>()) units.Add(unit);
  }
  return units;
}

/// The weapon row of a unit's active skill, or none.
Ref<WeaponConfig> SkillWeapon(Handle<Entity> entity) {
  const Handle<Unit> unit = entity.As<Unit>();
  // Any link may be missing: no unit, no survival actor or no active skill gives none, which the
  // caller treats as a skill without targeting.
  if (!unit || !unit->survivalActor || !unit->survivalActor->activeSkill) return nullptr;
  const Ref<ActiveSkillConfig> skill =
      unit->survivalActor->activeSkill->data ? unit->survivalActor->activeSkill->data->config() : nullptr;
  return skill ? skill->weapon() : nullptr;
}

// Stops one link short of SkillWeapon, at the skill's own row, because a cast command needs that
// row as well as its weapon.
Ref<ActiveSkillConfig> SkillRow(const Unit& unit) {
  const Handle<ActiveSkill> skill = unit.survivalActor ? unit.survivalActor->activeSkill : nullptr;
  return skill && skill->data ? skill->data->config() : nullptr;
}

/// Listens to `event` until the step settles.
template <class... Args, class Handler>
void Await(EntityCommandCellContainer& owner, EntityCommandCellContainer::PendingStep& step, Event<Args...>& event,
           Handler handler) {
  const Action<Args...> listener(&owner, std::move(handler));
  event.Add(listener);
  // The undo holds the event by reference and does not keep it alive, hence the check on the owner
  // before touching it.
  step.detach.Add([&event, listener, owner = Handle<Object>(&owner)] {
    // The event belongs to a manager that may have ended with its scene.
    if (owner) event.Remove(listener);
  });
}

}  // namespace

REFLECT(EntityCommandCellContainer) {
  FIELD(previousSelectionMode);
  METHOD(ProcessCommand);
}

Ref<CommandButtonConfig> EntityCommandCellContainer::cancel() {
  return GameConfigManager::Instance()->commandConfig["cmd_cancel"];
}

void EntityCommandCellContainer::SetEntity(Entities entities) {
  // Compares the open submenu's owners with the new list. If two entities own the submenu and one
  // of them is in the new list, it stays open; if neither is, the panel goes back to the root. At
  // the root there are no owners, so the reset is a full one and also cancels a targeting step.
  const bool keepSubmenu = currentCommandOwners_ && currentCommandOwners_->Any([&](const Handle<Entity>& owner) {
    return owner && entities.Contains(owner);
  });
  // Moved only now, since the comparison above still reads the parameter.
  entities_ = std::move(entities);
  ResetPanel(!keepSubmenu);
}

void EntityCommandCellContainer::ResetPanel(bool resetSubCommand) {
  // Refills commandButtons_ in place. At the root currentCommandButtons_ shares that object, so it
  // shows the new layout even without a full reset.
  SetupEntityCommands();
  if (resetSubCommand) {
    commandButtonStack_.clear();
    currentCommandButtons_ = commandButtons_;
    currentCommandOwners_ = nullptr;
    // A cancelled routine calls ResetSelectionMode too. Whichever call comes second finds the mode
    // already set back to Normal and does nothing.
    CancelPendingSteps();
    ResetSelectionMode();
  }
  ReloadCell();
}

// Works in two passes: the first settles which commands are listed, the second records who offers
// them. An entity that cannot take a command right now still becomes an owner, as long as the
// command is listed.
void EntityCommandCellContainer::SetupEntityCommands() {
  commandButtons_->clear();
  commandOwners_.clear();
  List<Ref<CommandButtonConfig>> listed;
  for (const Handle<Entity>& entity : entities_) {
    const Ref<List<Ref<CommandButtonConfig>>> commands = entity ? entity->availableCommands() : nullptr;
    if (!commands) continue;
    for (const Ref<CommandButtonConfig>& command : *commands) {
      if (!command || listed.Contains(command) || !IsCommandAvailable(*command)) continue;
      // Asked of the whole list, not just this entity: a command with hideIfDisable stays if at
      // least one entity can receive it. Without the flag it is listed either way.
      if (command->hideIfDisable && !CanReceiveCommand(entities_, *command)) continue;
      listed.Add(command);
    }
  }
  for (const Handle<Entity>& entity : entities_) {
    const Ref<List<Ref<CommandButtonConfig>>> commands = entity ? entity->availableCommands() : nullptr;
    if (!commands) continue;
    for (const Ref<CommandButtonConfig>& command : commands->Copy()) {
      if (listed.Contains(command)) AddCommandButton(command, entity);
    }
  }
}

void EntityCommandCellContainer::AddCommandButton(const Ref<CommandButtonConfig>& command, Handle<Entity> entity) {
  // The first command to claim a slot keeps the button, but owners are added regardless. Two
  // entities that offer the same command at slot 4 give one button with two owners.
  commandButtons_->TryAdd(command->index, command);
  Ref<Entities>& owners = commandOwners_[command->index];
  if (!owners) owners = MakeRef<Entities>();
  owners->Add(entity);
}

Ref<CommandButtonConfig> EntityCommandCellContainer::GetCommand(int idx) const {
  return currentCommandButtons_ ? currentCommandButtons_->Get(idx) : nullptr;
}

Ref<EntityCommandCellContainer::Entities> EntityCommandCellContainer::GetCommandOwner(int idx) const {
  // commandOwners_ is built from root commands only, so its slot numbers mean nothing inside a
  // submenu. There the owners of the root slot that led in answer for each button.
  if (!commandButtonStack_.empty()) return currentCommandOwners_;
  return commandOwners_.Get(idx);
}

bool EntityCommandCellContainer::IsCommandAvailable(const CommandButtonConfig& command) {
  return StageDataManager::Instance()->IsCommandAvailable(command.id);
}

bool EntityCommandCellContainer::CanReceiveCommand(const Entities& owners, const CommandButtonConfig& command) const {
  // The arguments are built once and put to the entities in turn; one yes is enough, and an empty
  // list gives no.
  const Ref<UnitCommandArgs> args = GetCorrespondingCommandArgs(command);
  return owners.Any([&](const Handle<Entity>& entity) { return entity && entity->CanReceiveCommand(args); });
}

Ref<UnitCommandArgs> EntityCommandCellContainer::GetCorrespondingCommandArgs(const CommandButtonConfig& command) {
  Ref<UnitCommandArgs> args;
  // A popup command carries the facility it would open, looked up afresh on each call; other
  // commands carry their type alone.
  if (command.commandActionType == UnitCommandType::ShowFacilityPopup) {
    const auto popup = MakeRef<ShowFacilityPopupCommandArgs>();
    const Ref<ShowFacilityPopupParams> params = command.GetParameters<ShowFacilityPopupParams>();
    EntityQuery query;
    if (params) query.propertyFlag = params->query.propertyFlag;
    popup->target.SetValue(EntityManager::Instance()->GetEntities(query).ElementAtSafe(0));
    args = popup;
  } else {
    args = MakeRef<UnitCommandArgs>();
  }
  args->commandType = command.commandActionType;
  return args;
}

// Builds a new layout for a menu on each call. Sub-commands go in by their own index, ids missing
// from the table are skipped, and a later command replaces an earlier one at the same slot.
Ref<EntityCommandCellContainer::Layout> EntityCommandCellContainer::GetSubCommandButtons(
    const Ref<CommandButtonConfig>& commandButton) const {
  if (!commandButton) return commandButtons_;
  auto layout = MakeRef<Layout>();
  for (const std::string& id : commandButton->subCommandButtons) {
    if (const Ref<CommandButtonConfig> sub = GameConfigManager::Instance()->commandConfig[id])
      (*layout)[sub->index] = sub;
  }
  // Put in last, so it takes its slot even from a sub-command with the same index. A targeting
  // command without sub-commands shows this button alone.
  if (const Ref<CommandButtonConfig> back = cancel()) (*layout)[back->index] = back;
  // The availability check covers the cancel row as well as the sub-commands.
  for (const int slot : layout->Keys()) {
    if (!IsCommandAvailable(*layout->At(slot))) layout->Remove(slot);
  }
  return layout;
}

// Serves menus and also targeting commands, which use it to swap the grid for their own
// sub-commands and the cancel button while a target is picked.
void EntityCommandCellContainer::EnterSubmenu(int idx) {
  const Ref<CommandButtonConfig> menu = GetCommand(idx);
  if (!menu) return;
  // Fixed on the first step away from the root and inherited by deeper menus. It must come before
  // the push, which makes the stack non-empty.
  if (commandButtonStack_.empty()) currentCommandOwners_ = commandOwners_.Get(idx);
  commandButtonStack_.Add(menu);
  currentCommandButtons_ = GetSubCommandButtons(menu);
  ReloadCell();
}

// Goes back one level. With two menus open it rebuilds the outer one's layout from its row; with
// one open it returns to the shared root object, so later rebuilds show again.
void EntityCommandCellContainer::ExitSubmenu() {
  if (!commandButtonStack_.empty()) commandButtonStack_.pop_back();
  if (commandButtonStack_.empty()) {
    currentCommandOwners_ = nullptr;
    currentCommandButtons_ = commandButtons_;
  } else {
    currentCommandButtons_ = GetSubCommandButtons(commandButtonStack_.back());
  }
  ReloadCell();
}

void EntityCommandCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  ProcessCommand(cellIndex);
}

void EntityCommandCellContainer::OnCellButtonHeld(int cellIndex, int buttonIndex) {
  CellButtonHeld.Invoke(cellIndex, buttonIndex);
}

void EntityCommandCellContainer::ProcessCommand(int idx) {
  const Ref<CommandButtonConfig> command = GetCommand(idx);
  if (!command) return;
  switch (command->commandButtonType) {
    case CommandButtonType::Menu: EnterSubmenu(idx); break;
    case CommandButtonType::Action: StartRoutine(HandleCommandButtonAction(idx)); break;
    case CommandButtonType::Cancel:
      // Closes the submenu first; the event then settles any waiting step as cancelled. Both are
      // needed, since a cancelled routine leaves the menu stack alone.
      ExitSubmenu();
      cancelEvent.SafeInvoke(true);
      break;
    case CommandButtonType::None: break;
  }
}

Routine EntityCommandCellContainer::HandleCommandButtonAction(int idx) {
  const Ref<CommandButtonConfig> command = GetCommand(idx);
  const Ref<Entities> ownerList = GetCommandOwner(idx);
  if (!command || !ownerList || ownerList->empty()) co_return;
  // Command and owners are taken before any wait. EnterSubmenu changes what the slot number refers
  // to, and a rebuild replaces commandOwners_, but the order still goes to those who offered the
  // command at the press.
  const Entities owners = *ownerList;
  // Stands for the group where one entity must answer: its skill picks the targeting, and its
  // position or collider is used below.
  const Handle<Entity> lead = owners[0];
  const auto target = MakeRef<ActionTarget>(ActionTarget::NoTarget());

  EffectTargetingType targeting = command->targetingType;
  // A special command other than a skill is issued at once with no target. For a skill the lead's
  // weapon decides how to target, and without a weapon the targeting becomes None.
  if (targeting == EffectTargetingType::Special) {
    if (command->commandActionType != UnitCommandType::CastSkill) {
      IssueCommandToSelectedEntities(*command, owners, *target);
      ResetPanel(true);
      co_return;
    }
    const Ref<WeaponConfig> weapon = SkillWeapon(lead);
    targeting = weapon ? weapon->targetingType : EffectTargetingType::None;
  }

  SelectionManager& selection = *SelectionManager::Instance();
  // The listeners hold this step as a bare pointer; the reference here and the one in
  // pendingSteps_ keep it alive while the routine waits.
  const auto step = MakeRef<PendingStep>();
  const auto cancelled = [step = step.get()](bool) { step->Settle(false); };
  bool waits = true;
  switch (targeting) {
    case EffectTargetingType::Enemy:
    case EffectTargetingType::Ally: {
      EnterSubmenu(idx);
      const Ref<CommandButtonConfig> row = command;
      // The filter for candidates. For a skill, at least one owner must accept a cast on the
      // candidate with trial set; other commands accept every candidate.
      selection.EnterTargetSelectionMode(UnitsAmong(owners), [row, owners](Handle<Entity> candidate) {
        return ValidateIssueCommand(*row, owners, ActionTarget(candidate));
      });
      // Read back after entering, so that ResetSelectionMode knows which mode it has to leave.
      previousSelectionMode = selection.selectionMode();
      Await(*this, *step, selection.EntityTargetChanged,
            [target, step = step.get()](SelectionManager&, const EntityTargetingEventArgs& e) {
              target->SetValue(e.newTarget);
              step->Settle(true);
            });
      break;
    }
    case EffectTargetingType::Position:
      EnterSubmenu(idx);
      selection.EnterPositionSelectionMode(UnitsAmong(owners));
      previousSelectionMode = selection.selectionMode();
      Await(*this, *step, selection.PositionSelected,
            [target, step = step.get()](SelectionManager&, const PositionSelectionEventArgs& e) {
              target->SetValue(e.position);
              step->Settle(true);
            });
      break;
    case EffectTargetingType::BuildingMode: {
      BuildingModeManager& building = *BuildingModeManager::Instance();
      const Ref<BuildingModeTransformParams> params = command->GetParameters<BuildingModeTransformParams>();
      List<Handle<Collider>> colliders;
      if (const Handle<Collider> collider = lead->entityCollider()) colliders.Add(collider);
      List<Handle<NavMeshColliderCut>> cuts;
      if (const auto cut = lead->GetComponentInChildren<NavMeshColliderCut>()) cuts.Add(cut);
      building.EnterBuildMode(BuildingModeManager::BuildingMode::Transform,
                              params ? GameConfigManager::Instance()->buildingConfig[params->buildingConfig] : nullptr,
                              colliders, cuts);
      previousSelectionMode = selection.selectionMode();
      Await(*this, *step, building.BuildingPositionSelected,
            [target, step = step.get()](BuildingModeManager&, const BuildingPositionSelectedEventArgs& e) {
              target->SetValue(e.position);
              step->Settle(true);
            });
      // Build mode can also end without a position being chosen. That counts as a cancel here;
      // otherwise the routine would go on waiting for a position.
      Await(*this, *step, selection.SelectionModeChanged,
            [step = step.get()](SelectionManager&, const SelectionModeChangedEventArgs& e) {
              if (e.newMode != SelectionMode::Building) step->Settle(false);
            });
      break;
    }
    // The lead becomes the target for the whole group, except that a unit whose weapon targets
    // Self or None is aimed at itself or its own position in HandleActiveSkill.
    case EffectTargetingType::Self:
      target->SetValue(lead);
      waits = false;
      break;
    case EffectTargetingType::None:
      target->SetValue(lead->object()->position());
      waits = false;
      break;
    default: waits = false; break;
  }

  if (waits) {
    Await(*this, *step, cancelEvent, cancelled);
    // Registered before the wait, so that a full reset can find the step and settle it.
    pendingSteps_.Add(step);
    const bool chosen = co_await step->outcome;
    pendingSteps_.Remove(step);
    if (!chosen) {
      // Only the mode is left here. The grid is up to whoever cancelled: the cancel button has
      // closed a submenu, and a full reset has returned to the root.
      ResetSelectionMode();
      co_return;
    }
  }
  // Once the order is out, the full reset closes the submenu opened for targeting and leaves the
  // special mode.
  IssueCommandToSelectedEntities(*command, owners, *target);
  ResetPanel(true);
}

void EntityCommandCellContainer::CancelPendingSteps() {
  // The list is emptied first, because a resumed routine removes its step from pendingSteps_ and
  // would otherwise change the list being walked.
  for (const Ref<PendingStep>& step : std::exchange(pendingSteps_, {})) step->Settle(false);
}

void EntityCommandCellContainer::ResetSelectionMode() {
  // Normal is stored before the mode is left, so a nested call during the exit finds nothing more
  // to do.
  const SelectionMode mode = std::exchange(previousSelectionMode, SelectionMode::Normal);
  if (mode == SelectionMode::Building) {
    if (BuildingModeManager::Exists()) BuildingModeManager::Instance()->ExitBuildMode();
  } else if (mode != SelectionMode::Normal) {
    if (SelectionManager::Exists()) SelectionManager::Instance()->ExitSpecialSelectionMode();
  }
}

bool EntityCommandCellContainer::ValidateIssueCommand(const CommandButtonConfig& command, const Entities& entities,
                                                      const ActionTarget& actionTarget) {
  if (entities.empty()) return false;
  if (command.commandActionType != UnitCommandType::CastSkill) return true;
  return entities.Any([&](const Handle<Entity>& entity) { return HandleActiveSkill(entity, actionTarget, true); });
}

void EntityCommandCellContainer::IssueCommandToSelectedEntities(const CommandButtonConfig& command,
                                                                const Entities& entities,
                                                                const ActionTarget& actionTarget) {
  // The group command hands back a point for a unit, and that point, not the chosen one, becomes
  // the unit's destination. Owners that are not units get no order.
  if (command.commandActionType == UnitCommandType::AttackMove) {
    // The group command calls back before it returns.
    GameUtils::IssueGroupCommand(
        UnitsAmong(entities), actionTarget.targetPosition(),
        {nullptr, [&command](Handle<Unit> unit, Vec3 point) { IssueCommand(command, unit, ActionTarget(point)); }});
    return;
  }
  // An owner may have disappeared while the step waited, so empty handles are skipped.
  for (const Handle<Entity>& entity : entities) {
    if (entity) IssueCommand(command, entity, actionTarget);
  }
}

bool EntityCommandCellContainer::IssueCommand(const CommandButtonConfig& command, Handle<Entity> entity,
                                              const ActionTarget& actionTarget) {
  // Expects a live entity, as this reads it unchecked. One without a receiver takes no commands.
  const Handle<CommandReceiver> receiver = entity->commandReceiver;
  if (!receiver) return false;
  switch (command.commandActionType) {
    case UnitCommandType::AttackMove: receiver->IssueAttackMoveCommand(actionTarget.targetPosition()); return false;
    case UnitCommandType::CastSkill: return HandleActiveSkill(entity, actionTarget, false);
    case UnitCommandType::TransformToCar: receiver->IssueTransformToCarCommand(); return true;
    case UnitCommandType::TransformToBase: {
      SelectionManager& selection = *SelectionManager::Instance();
      // The order comes first in the condition, so it is issued whatever the selection. An
      // accepted unit leaves the selection only if another stays: of three selected, two remain,
      // while a single one stays selected.
      if (receiver->IssueTransformToBaseCommand(actionTarget.targetPosition()) &&
          selection.selectedEntities.count() >= 2 && entity->Selected()) {
        selection.DeselectEntity(entity);
      }
      return true;
    }
    case UnitCommandType::CampfireRefill: {
      const Ref<CampfireRefillParams> params = command.GetParameters<CampfireRefillParams>();
      receiver->IssueCampfireRefillCommand(entity, params ? params->fuel : "");
      return true;
    }
    case UnitCommandType::ShowFacilityPopup: {
      const Ref<ShowFacilityPopupParams> params = command.GetParameters<ShowFacilityPopupParams>();
      receiver->IssueShowFacilityPopupCommand(
          params ? EntityManager::Instance()->GetEntities(params->query).ElementAtSafe(0) : nullptr);
      return true;
    }
    case UnitCommandType::SelfDestruct: receiver->IssueSelfDestructCommand(); return true;
    // Commands without a case of their own go out as an instant command that carries just the
    // type; the target is dropped.
    default: {
      const auto instant = MakeRef<UnitInstantCommandArgs>();
      instant->commandType = command.commandActionType;
      receiver->IssueCommand(instant, true, true);
      return true;
    }
  }
}

bool EntityCommandCellContainer::HandleActiveSkill(Handle<Entity> entity, const ActionTarget& actionTarget,
                                                   bool trial) {
  const Handle<Unit> unit = entity.As<Unit>();
  if (!unit || !unit->commandReceiver) return false;
  const Ref<ActiveSkillConfig> skill = SkillRow(*unit);
  const Ref<WeaponConfig> weapon = skill ? skill->weapon() : nullptr;
  if (!weapon) return false;
  CommandReceiver& receiver = *unit->commandReceiver;
  // Each unit follows its own weapon, not the lead's, so in a mixed group the same target may be
  // read as an entity by one unit, as a position by another, and ignored by a third. Validation
  // and the real cast both pass through here and differ only in trial.
  switch (weapon->targetingType) {
    case EffectTargetingType::Enemy:
    case EffectTargetingType::Ally: return receiver.IssueCastSkillCommand(skill, actionTarget.entityValue(), trial);
    case EffectTargetingType::Self: return receiver.IssueCastSkillCommand(skill, Handle<Entity>(unit), trial);
    case EffectTargetingType::Position:
      return receiver.IssueCastSkillCommand(skill, actionTarget.positionValue(), trial);
    case EffectTargetingType::None: return receiver.IssueCastSkillCommand(skill, unit->object()->position(), trial);
    default: return false;
  }
}

}  // namespace tide
