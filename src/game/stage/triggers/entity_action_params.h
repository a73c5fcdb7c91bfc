#pragma once

#include "game/data/entities/entity_type.h"
#include "game/stage/triggers/float_var.h"
#include "game/stage/triggers/trigger_action_config.h"

namespace tide {

/// Creates entities at a map location.
class SpawnActionParams : public TriggerActionParams {
  REFLECTED(SpawnActionParams, TriggerActionParams)

 public:
  int location = -1;
  std::string entityId;
  int team = 0;
  int quantity = 0;
  FloatVar quantity_var{.type = FloatVarType::none, .varRefId = {}};
  bool allowStacking = false;
  bool isForCutscene = false;
  bool isEnemyHero = false;
};

/// A status effect that a trigger gives, with its custom value and percentage.
struct StatusEffectModifier {
  REFLECTED_STRUCT(StatusEffectModifier)

  std::string id;
  FloatVar value;
  FloatVar percentage;
};

// A property is left alone unless it is `enabled`.

struct TriggerPropertyFloat {
  REFLECTED_STRUCT(TriggerPropertyFloat)

  bool enabled = false;
  float value = 0;
};

struct TriggerPropertyBool {
  REFLECTED_STRUCT(TriggerPropertyBool)

  bool enabled = false;
  bool value = false;
};

struct TriggerPropertyStatusEffect {
  REFLECTED_STRUCT(TriggerPropertyStatusEffect)

  bool enabled = false;
  StatusEffectModifier value;
};

/// Sets properties on the matching entities that exist, on those created later, or on both.
class SetEntityPropetyActionParams : public TriggerActionParams {
  REFLECTED(SetEntityPropetyActionParams, TriggerActionParams)

 public:
  bool existingEntities = true;
  bool newEntities = false;
  int location = -1;
  std::string entityId;
  EntityType entityType = EntityType::None;
  EntityPropertyFlag property = EntityPropertyFlag::None;
  int team = -1;

  /// 1 is full.
  TriggerPropertyFloat hpPercentage;
  TriggerPropertyBool invincible;
  TriggerPropertyBool attackable;
  TriggerPropertyBool selectable;
  TriggerPropertyBool movementEnabled;
  TriggerPropertyBool behaviourEnabled;
  TriggerPropertyStatusEffect statusEffect;
  TriggerPropertyStatusEffect statusEffect2;
  TriggerPropertyStatusEffect statusEffect3;
};

}  // namespace tide
