// The typed ways of giving a unit an order.

#include "game/data/combat/active_skill_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

using Kind = UnitCommandType;

// The kind is passed apart from the class because one class can serve several kinds, as
// AttackCommandArgs does for Attack and AttackFollow. A record left at None would fail the base
// validity check.
template <class Args>
Ref<Args> MakeCommand(Kind kind) {
  const Ref<Args> command = MakeRef<Args>();
  command->commandType = kind;
  return command;
}

template <class Args>
Ref<Args> MakeCommand(Kind kind, Handle<Entity> target) {
  const Ref<Args> command = MakeCommand<Args>(kind);
  command->target = target;
  return command;
}

// The point is stored as given; IssueCommand clamps it later.
template <class Args>
Ref<Args> MakeCommand(Kind kind, Vec3 destination) {
  const Ref<Args> command = MakeCommand<Args>(kind);
  command->destination = destination;
  return command;
}

// Fills the given record in place and returns it. A list that is not supplied stays unset, which
// differs from an empty list until ExchangeWithCamp reads both as nothing to move.
template <class Args>
Ref<Args> WithItems(Ref<Args> command, const CommandReceiver::Items& into, const CommandReceiver::Items& away) {
  if (into) command->itemTransferToPlayerInventory = SavableListHelper::ToSavableList(*into);
  if (away) command->itemTransferToMainCamp = SavableListHelper::ToSavableList(*away);
  return command;
}

}  // namespace

// The targeting rule is checked here because the record's own IsValid only asks that the target
// exists. A target that fails is dropped silently, whereas AttackFollow logs an error.
void CommandReceiver::IssueAttackCommand(Handle<Entity> target) {
  if (unit()->CanTargetEntity(target)) IssueCommand(MakeCommand<AttackCommandArgs>(Kind::Attack, target));
}

void CommandReceiver::IssueAttackFollowCommand(Handle<Entity> target) {
  if (!unit()->CanTargetEntity(target)) {
    return Log::Error("Unit {} cannot attack target {}", unit()->entityConfigId(), target->entityConfigId());
  }
  IssueCommand(MakeCommand<AttackCommandArgs>(Kind::AttackFollow, target));
}

// Uses the same record class as a plain move; only the kind, and so the event sent to the command
// machine, tells them apart.
void CommandReceiver::IssueAttackMoveCommand(Vec3 point) {
  IssueCommand(MakeCommand<MoveCommandArgs>(Kind::AttackMove, point));
}

void CommandReceiver::IssueMoveCommand(Vec3 point) { IssueCommand(MakeCommand<MoveCommandArgs>(Kind::Move, point)); }

// A trial stops at CanIssueComand: nothing is installed, no event fires and the receive interval
// is not restarted. The answer includes that interval, so a castable skill can still be refused
// just after another command.
bool CommandReceiver::IssueCastSkillCommand(const Ref<ActiveSkillConfig>& activeSkill, Handle<Entity> target,
                                            bool trial) {
  const auto command = MakeCommand<CastSkillUnitTargetingCommandArgs>(Kind::CastSkill, target);
  command->activeSkillId = activeSkill->id;
  return trial ? CanIssueComand(command) : IssueCommand(command);
}

// This record has no validity check of its own beyond the kind, so no weapon or target is examined
// as in the entity version. A trial also leaves the position unclamped, since clamping belongs to
// IssueCommand.
bool CommandReceiver::IssueCastSkillCommand(const Ref<ActiveSkillConfig>& activeSkill, Vec3 position, bool trial) {
  const auto command = MakeCommand<CastSkillPositionTargetingCommandArgs>(Kind::CastSkill, position);
  command->activeSkillId = activeSkill->id;
  return trial ? CanIssueComand(command) : IssueCommand(command);
}

void CommandReceiver::IssueCollectCommand(Handle<Entity> target) {
  const auto resource = target.As<SurvivalResource>();
  if (!resource) return;
  const auto command = MakeCommand<CollectCommandArgs>(Kind::Collect, target);
  command->targetEntityId = resource->entityConfigId();
  command->targetResourceId = resource->itemId();
  IssueCommand(command);
}

// The menu's active unit matters only for crafting and cooking; at other facilities each unit that
// gets the order interacts. The facility's own position may lie off the navigation mesh, which
// IssueCommand's clamping takes care of.
void CommandReceiver::IssueInteractWithFacilityCommand(Handle<Entity> target) {
  const bool takesOneWorker = target->IsCraftingFacility() || target->IsCookingFacility();
  if (takesOneWorker && InGameMenuControl::Instance()->ActiveUnit() != unit())
    return IssueMoveCommand(target->object()->position());
  IssueCommand(MakeCommand<InteractWithFacilityCommandArgs>(Kind::InteractWithFacility, target));
}

// The lists and the offset must be filled in before issuing, because the event sent from there may
// start a state that reads them.
void CommandReceiver::IssueExchangeCommand(Handle<Entity> target, const Items& itemTransferInto,
                                           const Items& itemTransferAway, Vec3 offset) {
  const auto command = MakeCommand<ExchangeResourceCommandArgs>(Kind::ExchangeResource, target);
  command->offset = offset;
  IssueCommand(WithItems(command, itemTransferInto, itemTransferAway));
}

// Has no target and runs on the spot through ExchangeWithCamp, so the unit goes on with its
// current command.
void CommandReceiver::IssueMainCampInstantExchangeCommand(const Items& itemTransferInto,
                                                          const Items& itemTransferAway) {
  const auto command = MakeCommand<ExchangeResourceFromMainCampCommandArgs>(Kind::ExchangeResourceInstant);
  IssueCommand(WithItems(command, itemTransferInto, itemTransferAway));
}

void CommandReceiver::IssuePlayAnimCommand(const std::string& playAnimName, bool loop) {
  const auto command = MakeCommand<PlayAnimCommandArgs>(Kind::PlayAnim);
  command->playAnimName = playAnimName;
  command->loop = loop;
  IssueCommand(command);
}

// Stores the row's id and not the row, so the record holds a plain string.
void CommandReceiver::IssueDeployCommand(const Ref<SurvivalItemConfig>& deployable) {
  const auto command = MakeCommand<DeployCommandArgs>(Kind::Deploy);
  command->deployableItemId = deployable->id;
  IssueCommand(command);
}

// Both overloads use the kind Construct. Code that handles the kind has to look at the record's
// class to tell a new site at a point from an existing one.
void CommandReceiver::IssueConstructCommand(const std::string& constructId, Vec3 destination) {
  const auto command = MakeCommand<StartConstructCommandArgs>(Kind::Construct, destination);
  command->constructId = constructId;
  IssueCommand(command);
}

void CommandReceiver::IssueConstructCommand(Handle<Entity> target) {
  IssueCommand(MakeCommand<ConstructCommandArgs>(Kind::Construct, target));
}

// True means that the order was accepted, not that the base is packed: the direct action just
// queues the recipe.
bool CommandReceiver::IssueTransformToCarCommand() {
  return IssueCommand(MakeCommand<TransformToCarCommandArgs>(Kind::TransformToCar));
}

// Not instant, so true only means that the command was handed to the command machine. Unpacking
// comes later and can still be refused by the car.
bool CommandReceiver::IssueTransformToBaseCommand(Vec3 position) {
  return IssueCommand(MakeCommand<TransformToBaseCommandArgs>(Kind::TransformToBase, position));
}

// The action reads only the fuel id, yet the target has to be set, since a command aimed at an
// entity is invalid without one.
void CommandReceiver::IssueCampfireRefillCommand(Handle<Entity> target, const std::string& resId) {
  const auto command = MakeCommand<CampfireRefillCommandArgs>(Kind::CampfireRefill, target);
  command->fuelId = resId;
  IssueCommand(command);
}

// Instant, so opening the popup does not stop what the unit is doing.
void CommandReceiver::IssueShowFacilityPopupCommand(Handle<Entity> target) {
  IssueCommand(MakeCommand<ShowFacilityPopupCommandArgs>(Kind::ShowFacilityPopup, target));
}

// Once accepted, the entity has been told to die before this returns, so callers should not count
// on it afterwards.
void CommandReceiver::IssueSelfDestructCommand() {
  IssueCommand(MakeCommand<SelfDestructCommandArgs>(Kind::SelfDestruct));
}

}  // namespace tide
