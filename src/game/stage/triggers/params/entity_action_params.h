#pragma once

#include "game/data/entities/entity_type.h"
#include "game/stage/triggers/params/float_var.h"
#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

ENUM(WaveModifierType, Quantity, HP, Attack);
ENUM(TriggerCommandType, None, Stop, AttackNearest, AttackMainCamp, AttackMoveTo, MoveTo, Teleport, Transform);
ENUM(MoveLocationMode, Location, Entity);

/// Creates entities at a map location.
class SpawnActionParams : public TriggerActionParams {
  REFLECTED(SpawnActionParams, TriggerActionParams)

 public:
  int location = -1;
  std::string entityId;
  int team = 0;
  int quantity = 0;
  /// Evaluated, but no part of the count.
  FloatVar quantity_var{.type = FloatVarType::none, .varRefId = {}};
  bool allowStacking = false;
  bool isForCutscene = false;
  bool isEnemyHero = false;
};

/// A wave: each run up to `maxWave` adds `modifierValue` to the count, the hit points or the attack.
class SpawnSpecialEventActionParams : public SpawnActionParams {
  REFLECTED(SpawnSpecialEventActionParams, SpawnActionParams)

 public:
  /// The variable that counts the waves.
  int waveId = 0;
  int maxWave = 1;
  WaveModifierType modifierType = WaveModifierType::Quantity;
  float modifierValue = 0;
};

/// Picks entities by their row, or else one hero by its place, or else by type and property.
class EntitySelectionParams : public TriggerActionParams {
  REFLECTED(EntitySelectionParams, TriggerActionParams)

 public:
  bool useEntityId() const { return !entityId.empty(); }
  bool useCharacterId() const { return characterId != -1; }
  bool useOthers() const { return !useEntityId() && !useCharacterId(); }
  void CheckContent(ContentCheck& check) const override;
  Fields HiddenFields() const override;

  std::string entityId;
  EntityType entityType = EntityType::None;
  EntityPropertyFlag property = EntityPropertyFlag::None;
  int team = -1;
  int characterId = -1;
};

/// Takes the first `quantity` of the selection out of the stage; -1 takes all.
class EntityRemovalParams : public EntitySelectionParams {
  REFLECTED(EntityRemovalParams, EntitySelectionParams)

 public:
  int location = -1;
  int quantity = 1;
};

class KillEntityActionParams : public EntityRemovalParams {
  REFLECTED(KillEntityActionParams, EntityRemovalParams)
};

class RemoveEntityActionParams : public EntityRemovalParams {
  REFLECTED(RemoveEntityActionParams, EntityRemovalParams)
};

/// Gives a command to units in `area`.
class OrderActionParams : public EntitySelectionParams {
  REFLECTED(OrderActionParams, EntitySelectionParams)

 public:
  bool needDestination() const;
  Fields HiddenFields() const override;

  TriggerCommandType command = TriggerCommandType::None;
  int area = -1;
  int destination = 0;
  /// That many at random; below 1, all.
  int quantity = -1;
};

class AddItemToMainCampActionParams : public TriggerActionParams {
  REFLECTED(AddItemToMainCampActionParams, TriggerActionParams)

 public:
  std::string itemId;
  int quantity = 0;
  bool modifyGatherCount = false;
};

/// An item for one hero, or for those whose weapon type it has.
struct AddItemToInventoryItemSettings {
  REFLECTED_STRUCT(AddItemToInventoryItemSettings)

  std::string itemId;
  int quantity = 0;
  bool specificCharacter = false;
  int characterId = -1;
};

/// Each hero gets the first entry that suits it.
class AddItemToInventoryActionParams : public TriggerActionParams {
  REFLECTED(AddItemToInventoryActionParams, TriggerActionParams)

 public:
  void CheckContent(ContentCheck& check) const override;

  List<AddItemToInventoryItemSettings> list;
};

class AddCharacterActionParams : public TriggerActionParams {
  REFLECTED(AddCharacterActionParams, TriggerActionParams)

 public:
  std::string charId;
  int location = -1;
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
  bool useEntityId() const { return !entityId.empty(); }
  Fields HiddenFields() const override { return Unless(!useEntityId(), {"entityType", "property"}); }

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

/// Puts a location where another is, or where the first matching entity stands.
class MoveLocationActionParams : public TriggerActionParams {
  REFLECTED(MoveLocationActionParams, TriggerActionParams)

 public:
  bool isLocationMode() const { return mode == MoveLocationMode::Location; }
  bool isEntityMode() const { return mode == MoveLocationMode::Entity; }
  Fields HiddenFields() const override;

  int location = -1;
  MoveLocationMode mode = MoveLocationMode::Location;
  int target = 0;
  std::string entityId;
  EntityType entityType = EntityType::None;
  EntityPropertyFlag property = EntityPropertyFlag::None;
};

/// Turns the matching entities and plays a clip on them. Buildings only take part when `entityId` names them.
class PlayAnimParams : public TriggerActionParams {
  REFLECTED(PlayAnimParams, TriggerActionParams)

 public:
  bool useEntityId() const { return !entityId.empty(); }
  Fields HiddenFields() const override;

  std::string entityId;
  EntityType entityType = EntityType::None;
  EntityPropertyFlag property = EntityPropertyFlag::None;
  int location = -1;
  std::string animName;
  bool loop = false;
  bool faceLocation = false;
  int faceLocationId = -1;
  bool setRotation = false;
  /// Degrees about the vertical axis.
  float targetRotation = 0;
};

}  // namespace tide
