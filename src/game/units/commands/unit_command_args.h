#pragma once

#include "game/units/commands/unit_command_type.h"
#include "game/world/records/savable_object.h"

namespace tide {

class ActiveSkillConfig;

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

/// An order aimed at a point.
class IPositionTargetingCommandArgs : public UnitCommandArgs {
  REFLECTED(IPositionTargetingCommandArgs, UnitCommandArgs)

 public:
  Vec3 destination;
};

/// `Attack` or `AttackFollow`.
class AttackCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(AttackCommandArgs, UnitTargetingCommandArgs)
};

class FollowCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(FollowCommandArgs, UnitTargetingCommandArgs)
};

/// Names what is collected, so that more of it can be found once the target is gone.
class CollectCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(CollectCommandArgs, UnitTargetingCommandArgs)

 public:
  /// The target's row.
  std::string targetEntityId;
  std::string targetResourceId;
};

class InteractWithFacilityCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(InteractWithFacilityCommandArgs, UnitTargetingCommandArgs)
};

/// Walk to the target, then swap items with the main camp.
class ExchangeResourceCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(ExchangeResourceCommandArgs, UnitTargetingCommandArgs)

 public:
  std::optional<List<SavableSurvivalItem>> itemTransferToPlayerInventory;
  std::optional<List<SavableSurvivalItem>> itemTransferToMainCamp;
};

class ShowFacilityPopupCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(ShowFacilityPopupCommandArgs, UnitTargetingCommandArgs)

 public:
  bool IsInstant() const override { return true; }
};

/// Go on building the site that is the target.
class ConstructCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(ConstructCommandArgs, UnitTargetingCommandArgs)
};

/// Given to the campfire itself.
class CampfireRefillCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(CampfireRefillCommandArgs, UnitTargetingCommandArgs)

 public:
  bool IsInstant() const override { return true; }

  std::string fuelId;
};

class CastSkillUnitTargetingCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(CastSkillUnitTargetingCommandArgs, UnitTargetingCommandArgs)

 public:
  bool IsValid(Entity& receiver) const override;
  bool CanSwitchWeapon() const override { return false; }
  Ref<ActiveSkillConfig> activeSkill() const;

  std::string activeSkillId;
};

class CraftCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(CraftCommandArgs, UnitTargetingCommandArgs)
};

class CookCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(CookCommandArgs, UnitTargetingCommandArgs)
};

class ShowCraftPopupCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(ShowCraftPopupCommandArgs, UnitTargetingCommandArgs)
};

class ShowCookPopupCommandArgs : public UnitTargetingCommandArgs {
  REFLECTED(ShowCookPopupCommandArgs, UnitTargetingCommandArgs)
};

/// `Move` or `AttackMove`.
class MoveCommandArgs : public IPositionTargetingCommandArgs {
  REFLECTED(MoveCommandArgs, IPositionTargetingCommandArgs)
};

class CastSkillPositionTargetingCommandArgs : public IPositionTargetingCommandArgs {
  REFLECTED(CastSkillPositionTargetingCommandArgs, IPositionTargetingCommandArgs)

 public:
  bool CanSwitchWeapon() const override { return false; }
  Ref<ActiveSkillConfig> activeSkill() const;

  std::string activeSkillId;
};

class DeployCommandArgs : public UnitCommandArgs {
  REFLECTED(DeployCommandArgs, UnitCommandArgs)

 public:
  std::string deployableItemId;
};

/// Start a new site at the point.
class StartConstructCommandArgs : public IPositionTargetingCommandArgs {
  REFLECTED(StartConstructCommandArgs, IPositionTargetingCommandArgs)

 public:
  /// The building's row.
  std::string constructId;
};

class TransformToCarCommandArgs : public UnitCommandArgs {
  REFLECTED(TransformToCarCommandArgs, UnitCommandArgs)

 public:
  bool IsValid(Entity& receiver) const override;
  bool IsInstant() const override { return true; }
};

/// Drive to the point and unpack there.
class TransformToBaseCommandArgs : public IPositionTargetingCommandArgs {
  REFLECTED(TransformToBaseCommandArgs, IPositionTargetingCommandArgs)

 public:
  bool IsValid(Entity& receiver) const override;
  bool IsPrecise() const override { return true; }
};

/// Swap items with the main camp from wherever the unit is.
class ExchangeResourceFromMainCampCommandArgs : public UnitCommandArgs {
  REFLECTED(ExchangeResourceFromMainCampCommandArgs, UnitCommandArgs)

 public:
  bool IsInstant() const override { return true; }

  std::optional<List<SavableSurvivalItem>> itemTransferToPlayerInventory;
  std::optional<List<SavableSurvivalItem>> itemTransferToMainCamp;
};

class SelfDestructCommandArgs : public UnitCommandArgs {
  REFLECTED(SelfDestructCommandArgs, UnitCommandArgs)

 public:
  bool IsInstant() const override { return true; }
};

class PlayAnimCommandArgs : public UnitCommandArgs {
  REFLECTED(PlayAnimCommandArgs, UnitCommandArgs)

 public:
  std::string playAnimName;
  bool loop = false;
};

struct UnitCommandEventArgs {
  Ref<UnitCommandArgs> command;
};

}  // namespace tide
