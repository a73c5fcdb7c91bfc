#pragma once

#include "game/units/commands/unit_command_type.h"
#include "game/world/records/savable_object.h"

namespace tide {

ENUM(UnitCommandFinishReason, Success, NewCommandIssued, Stuck, CollectFailInventoryFullOfItems, CollectToolUnequipped);

/// An order to a unit.
class UnitCommandArgs : public Record {
  REFLECTED(UnitCommandArgs, Record)

 public:
  virtual bool CanSwitchWeapon() const { return true; }
  virtual bool IsValid(Entity& receiver) const { return commandType != UnitCommandType::None; }
  /// Carried out on the spot, without ending the current command.
  virtual bool IsInstant() const { return false; }
  /// The unit must stop exactly on the point.
  virtual bool IsPrecise() const { return false; }

  UnitCommandType commandType = UnitCommandType::None;
  UnitCommandFinishReason finishReason = UnitCommandFinishReason::Success;
};

/// An order aimed at an entity.
class UnitTargetingCommandArgs : public UnitCommandArgs {
  REFLECTED(UnitTargetingCommandArgs, UnitCommandArgs)

 public:
  bool IsValid(Entity&) const override { return static_cast<bool>(target.Value()); }

  SavableEntity target;
  /// Where to stand, relative to the target.
  Vec3 offset;
};

/// Carries a bare kind.
class UnitInstantCommandArgs : public UnitCommandArgs {
  REFLECTED(UnitInstantCommandArgs, UnitCommandArgs)

 public:
  bool IsInstant() const override { return true; }
};

struct UnitCommandEventArgs {
  Ref<UnitCommandArgs> command;
};

}  // namespace tide
