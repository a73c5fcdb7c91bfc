#pragma once

#include "game/units/commands/unit_command_args.h"
#include "game/world/entity/entity_ref.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// Takes a unit's orders and holds the one that is being carried out.
class CommandReceiver : public RTSEntityBehavior {
  REFLECTED(CommandReceiver, RTSEntityBehavior)

 public:
  bool IssueCommand(Ref<UnitCommandArgs> newCommand, bool finishPreviousCommand, bool validation);
  void IssueAttackFollowCommand(Handle<Entity> target);
  void FinishCommand();

  Event<CommandReceiver&, const UnitCommandEventArgs&> CommandIssued;
  Event<CommandReceiver&, const UnitCommandEventArgs&> CommandFinished;

  Ref<UnitCommandArgs> currentCommand;
  EntityRef currentCommandTargetEntity;
  Vec3 currentCommandTargetPosition = Vec3::infinity;
};

}  // namespace tide
