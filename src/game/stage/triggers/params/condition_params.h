#pragma once

#include "game/data/entities/entity_type.h"
#include "game/stage/triggers/params/float_var.h"
#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

/// `All` means as many as there are living heroes for `ArriveLocation`, and zero for every other kind.
ENUM(ValueComparisonMode, GreaterThan, GreaterThanEqualTo, LessThan, LessThanEqualTo, Equal, All);

/// Counts the matching entities in a location.
class ArriveLocationConditionParams : public TriggerConditionParams {
  REFLECTED(ArriveLocationConditionParams, TriggerConditionParams)

 public:
  bool useEntityId() const { return !entityId.empty(); }
  bool useOthers() const { return entityId.empty(); }
  Fields HiddenFields() const override { return Unless(useOthers(), {"entityType", "property"}); }

  int location = -1;
  std::string entityId;
  EntityType entityType = EntityType::None;
  EntityPropertyFlag property = EntityPropertyFlag::None;
  int team = -1;
  ValueComparisonMode comparison = ValueComparisonMode::GreaterThan;
  int quantity = 0;
};

/// Compares an amount of one item.
class ItemCountConditionParams : public TriggerConditionParams {
  REFLECTED(ItemCountConditionParams, TriggerConditionParams)

 public:
  std::string itemId;
  ValueComparisonMode comparison = ValueComparisonMode::GreaterThan;
  int quantity = 0;
};

class GatherConditionParams : public ItemCountConditionParams {
  REFLECTED(GatherConditionParams, ItemCountConditionParams)
};

class CraftConditionParams : public ItemCountConditionParams {
  REFLECTED(CraftConditionParams, ItemCountConditionParams)
};

class MainCampConditionParams : public ItemCountConditionParams {
  REFLECTED(MainCampConditionParams, ItemCountConditionParams)
};

/// Compares the food cooked in the stage.
class CookConditionParams : public TriggerConditionParams {
  REFLECTED(CookConditionParams, TriggerConditionParams)

 public:
  ValueComparisonMode comparison = ValueComparisonMode::GreaterThan;
  float juice = 0;
};

/// Looks for an item in a living hero's inventory.
class InventoryConditionParams : public TriggerConditionParams {
  REFLECTED(InventoryConditionParams, TriggerConditionParams)

 public:
  int charIdx = 0;
  /// Negative for any slot.
  int slotIdx = 0;
  std::string itemId;
};

/// Compares one team's kills or deaths. By type or property it counts kinds of entity, not how many of each.
class CasualtyConditionParams : public TriggerConditionParams {
  REFLECTED(CasualtyConditionParams, TriggerConditionParams)

 public:
  bool useEntityId() const { return !entityId.empty(); }
  Fields HiddenFields() const override { return Unless(!useEntityId(), {"entityType", "entityProperty"}); }

  int team = 0;
  std::string entityId;
  EntityType entityType = EntityType::None;
  EntityPropertyFlag entityProperty = EntityPropertyFlag::None;
  ValueComparisonMode comparison = ValueComparisonMode::GreaterThan;
  int quantity = 0;
};

class DeathCountConditionParams : public CasualtyConditionParams {
  REFLECTED(DeathCountConditionParams, CasualtyConditionParams)
};

class KillCountConditionParams : public CasualtyConditionParams {
  REFLECTED(KillCountConditionParams, CasualtyConditionParams)
};

/// Compares a reading of the stage's clock.
class ClockConditionParams : public TriggerConditionParams {
  REFLECTED(ClockConditionParams, TriggerConditionParams)

 public:
  ValueComparisonMode comparison = ValueComparisonMode::GreaterThan;
  float value = 0;
};

/// In seconds of play.
class TimeConditionParams : public ClockConditionParams {
  REFLECTED(TimeConditionParams, ClockConditionParams)
};

/// In game minutes.
class ElapsedTimeConditionParams : public ClockConditionParams {
  REFLECTED(ElapsedTimeConditionParams, ClockConditionParams)
};

/// In minutes since midnight.
class DayTimeConditionParams : public ClockConditionParams {
  REFLECTED(DayTimeConditionParams, ClockConditionParams)
};

/// Compares the seconds that remain of a countdown.
class CountdownTimerConditionParams : public TriggerConditionParams {
  REFLECTED(CountdownTimerConditionParams, TriggerConditionParams)

 public:
  ValueComparisonMode comparison = ValueComparisonMode::GreaterThan;
  int id = 0;
  float value = 0;
};

class SwitchConditionParams : public TriggerConditionParams {
  REFLECTED(SwitchConditionParams, TriggerConditionParams)

 public:
  int switchIndex = 0;
  bool value = false;
};

class VariableConditionParams : public TriggerConditionParams {
  REFLECTED(VariableConditionParams, TriggerConditionParams)

 public:
  int variableIndex = 0;
  ValueComparisonMode comparsion = ValueComparisonMode::GreaterThan;
  FloatVar value;
};

/// Tests the first matching entity's hit points, in percent.
class TargetHPInRangeConditionParams : public TriggerConditionParams {
  REFLECTED(TargetHPInRangeConditionParams, TriggerConditionParams)

 public:
  bool useEntityId() const { return !entityId.empty(); }
  Fields HiddenFields() const override { return Unless(!useEntityId(), {"entityType", "entityProperty"}); }
  void CheckContent(ContentCheck& check) const override;

  int location = -1;
  std::string entityId;
  EntityType entityType = EntityType::None;
  EntityPropertyFlag entityProperty = EntityPropertyFlag::None;
  float min = 0;
  float max = 100;
};

class MissionObjectiveConditionParams : public TriggerConditionParams {
  REFLECTED(MissionObjectiveConditionParams, TriggerConditionParams)

 public:
  std::string id;
  bool cleared = true;
};

/// Tests a flag in the player's profile.
class PlayerSaveSwitchConditionParams : public TriggerConditionParams {
  REFLECTED(PlayerSaveSwitchConditionParams, TriggerConditionParams)

 public:
  std::string key;
  bool value = false;
};

class PowerSaveConditionParams : public TriggerConditionParams {
  REFLECTED(PowerSaveConditionParams, TriggerConditionParams)

 public:
  bool isPowerSave = false;
};

}  // namespace tide
