#pragma once

#include "game/units/commands/unit_command_args.h"
#include "game/world/entity/entity_ref.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class StateMachine;
class SurvivalItemConfig;

/// Takes a unit's orders. An instant one is carried out on the spot; any other becomes the current command and goes
/// to the command machine, whose states do the work.
class CommandReceiver : public RTSEntityBehavior {
  REFLECTED(CommandReceiver, RTSEntityBehavior)

 public:
  using Items = std::optional<List<Ref<SurvivalItemData>>>;

  /// Moves the record's destination onto the navigation mesh, even if it is then refused.
  bool IssueCommand(Ref<UnitCommandArgs> newCommand, bool finishPreviousCommand = true, bool validation = true);
  bool CanIssueComand(const Ref<UnitCommandArgs>& newCommand) const;

  void IssueAttackCommand(Handle<Entity> target);
  void IssueAttackFollowCommand(Handle<Entity> target);
  void IssueAttackMoveCommand(Vec3 point);
  void IssueMoveCommand(Vec3 point);
  /// A trial only asks whether the command would be accepted.
  bool IssueCastSkillCommand(const Ref<ActiveSkillConfig>& activeSkill, Handle<Entity> target, bool trial = false);
  bool IssueCastSkillCommand(const Ref<ActiveSkillConfig>& activeSkill, Vec3 position, bool trial = false);
  void IssueCollectCommand(Handle<Entity> target);
  /// Only the menu's active unit goes to craft or cook; any other just walks there.
  void IssueInteractWithFacilityCommand(Handle<Entity> target);
  void IssueExchangeCommand(Handle<Entity> target, const Items& itemTransferInto, const Items& itemTransferAway,
                            Vec3 offset = {});
  void IssueMainCampInstantExchangeCommand(const Items& itemTransferInto, const Items& itemTransferAway);
  void IssuePlayAnimCommand(const std::string& playAnimName, bool loop);
  void IssueDeployCommand(const Ref<SurvivalItemConfig>& deployable);
  void IssueConstructCommand(const std::string& constructId, Vec3 destination);
  void IssueConstructCommand(Handle<Entity> target);
  bool IssueTransformToCarCommand();
  bool IssueTransformToBaseCommand(Vec3 position);
  void IssueCampfireRefillCommand(Handle<Entity> target, const std::string& resId);
  void IssueShowFacilityPopupCommand(Handle<Entity> target);
  void IssueSelfDestructCommand();
  /// Starts the current command over, without validation.
  void ResendCommand();

  /// Ask the command machine to end the current command.
  void FinishCommand();
  void FinishCommand(UnitCommandFinishReason finishReason);
  /// The command machine's answer.
  void OnCommandFinished();
  /// Runs the direct action of the current command, then finishes it.
  void ExecuteCurrentCommandAction();

  /// Each does nothing unless the current command aims at that kind of target.
  void UpdateCurrentTargetEntity(Handle<Entity> target);
  void UpdateCurrentTargetPosition(Vec3 position);

  /// None for an entity that is no unit.
  Handle<StateMachine> commandFsm() const;

  Event<CommandReceiver&, const UnitCommandEventArgs&> CommandIssued;
  Event<CommandReceiver&, const UnitCommandEventArgs&> CommandFinished;

  Ref<UnitCommandArgs> currentCommand;
  EntityRef currentCommandTargetEntity;
  Vec3 currentCommandTargetPosition = Vec3::infinity;
  /// In seconds since the scene was loaded.
  float lastCommandTime = 0;
  /// The least time between two accepted commands.
  float commandReceiveInterval = 0;

 private:
  void Install(const Ref<UnitCommandArgs>& command);
  void RunDirectAction(const Ref<UnitCommandArgs>& command);
};

}  // namespace tide
