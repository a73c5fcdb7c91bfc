#pragma once

#include "game/combat/status_effects/status_effect_type.h"
#include "game/data/combat/effect_targeting.h"
#include "game/data/entities/entity_type.h"
#include "game/data/tables/static_game_config.h"

namespace tide {

class WeaponConfig;

ENUM(StatusEffectConditionType, None, AttackCount, BeingAttacked, DayMode, NightMode);
/// What a second effect of the same stack does.
ENUM(StatusEffectStackType, CancelPrevious, CannotExecute, Stack);
ENUM(WeaponOnHitStatusEffectTarget, AttackTarget, Source);

/// A timed or lasting change to an entity.
class StatusEffectConfig : public StaticGameConfig {
  REFLECTED(StatusEffectConfig, StaticGameConfig)

 public:
  struct ValueParams : RowParams {
    REFLECTED_STRUCT(ValueParams, RowParams)
    float value = 0;
    float percentage = 0;
  };
  struct AuraParams : RowParams {
    REFLECTED_STRUCT(AuraParams, RowParams)
    float radius = 0;
    float interval = 0;
  };
  struct MovementSpeedParams : RowParams {
    REFLECTED_STRUCT(MovementSpeedParams, RowParams)
    float value = 0;
  };
  struct MovementSpeedHungerParams : RowParams {
    REFLECTED_STRUCT(MovementSpeedHungerParams, RowParams)
    float buff = 0;
    float buffPercentage = 0;
    float debuff = 0;
    float debuffPercentage = 0;
  };
  struct MovementSpeedAuraParams : RowParams {
    REFLECTED_STRUCT(MovementSpeedAuraParams, RowParams)
    float radius = 0;
    int value = 0;
  };
  struct RegenHPAuraParams : RowParams {
    REFLECTED_STRUCT(RegenHPAuraParams, RowParams)
    float radius = 0;
    float interval = 0;
    float value = 0;
    float percentage = 0;
  };
  struct NoNearbyAlliesCollectSpeedParams : RowParams {
    REFLECTED_STRUCT(NoNearbyAlliesCollectSpeedParams, RowParams)
    float radius = 0;
    float value = 0;
  };
  struct HealingItemBonusAuraParams : RowParams {
    REFLECTED_STRUCT(HealingItemBonusAuraParams, RowParams)
    float radius = 0;
    float value = 0;
  };
  struct HealingItemAuraParams : RowParams {
    REFLECTED_STRUCT(HealingItemAuraParams, RowParams)
    float radius = 0;
    float value = 0;
  };
  struct HealingItemBonusParams : RowParams {
    REFLECTED_STRUCT(HealingItemBonusParams, RowParams)
    float value = 0;
  };
  struct UnlockSpecialRecipeParams : RowParams {
    REFLECTED_STRUCT(UnlockSpecialRecipeParams, RowParams)
    List<std::string> recipeIds;
  };
  struct SummonParams : RowParams {
    REFLECTED_STRUCT(SummonParams, RowParams)
    Map<std::string, int> entities;
  };
  struct ExtraDamageToCertainArmorParams : RowParams {
    REFLECTED_STRUCT(ExtraDamageToCertainArmorParams, RowParams)
    Map<std::string, float> damageMultilplierLookup;
  };
  struct PoisonParams : RowParams {
    REFLECTED_STRUCT(PoisonParams, RowParams)
    float interval = 0;
    float damage = 0;
  };
  struct StunParams : RowParams {
    REFLECTED_STRUCT(StunParams, RowParams)
    float interval = 0;
  };
  struct BonusDamageAuraParams : RowParams {
    REFLECTED_STRUCT(BonusDamageAuraParams, RowParams)
    float radius = 0;
    int value = 0;
    std::string entityId;
  };
  struct SequenceParams : RowParams {
    REFLECTED_STRUCT(SequenceParams, RowParams)
    List<std::string> sequence;
    bool loop = false;
  };
  struct CompositeParams : RowParams {
    REFLECTED_STRUCT(CompositeParams, RowParams)
    List<std::string> composite;
  };
  struct PushbackParams : RowParams {
    REFLECTED_STRUCT(PushbackParams, RowParams)
    float distance = 0;
    float speed = 0;
  };
  struct AttackBuffSpecificWeaponParams : RowParams {
    REFLECTED_STRUCT(AttackBuffSpecificWeaponParams, RowParams)
    float value = 0;
    std::string weaponType;
  };
  struct ApplyStatusEffectToParams : RowParams {
    REFLECTED_STRUCT(ApplyStatusEffectToParams, RowParams)
    std::string statusEffectId;
    EntityType targetEntityType = EntityType::None;
  };
  struct DefenseBuffLimitedHitParams : RowParams {
    REFLECTED_STRUCT(DefenseBuffLimitedHitParams, RowParams)
    int hit = 0;
    float value = 0;
  };
  struct RecoverHPWithoutBeingHitParams : RowParams {
    REFLECTED_STRUCT(RecoverHPWithoutBeingHitParams, RowParams)
    float interval = 0;
    float withoutBeingHitDuration = 0;
  };
  struct UnitStateSwitchWeapon : RowParams {
    REFLECTED_STRUCT(UnitStateSwitchWeapon, RowParams)
    std::string state;
    float delay = 0;
    std::string weapon;
  };
  struct DayModeBuffParams : RowParams {
    REFLECTED_STRUCT(DayModeBuffParams, RowParams)
    std::string mode;
    std::string effect;
  };
  struct BaseAddonParams : RowParams {
    REFLECTED_STRUCT(BaseAddonParams, RowParams)
    std::string addon;
  };
  struct AttackHitConditionParams : RowParams {
    REFLECTED_STRUCT(AttackHitConditionParams, RowParams)
    int attackCount = 0;
  };
  struct BeingAttackedCountConditionParams : RowParams {
    REFLECTED_STRUCT(BeingAttackedCountConditionParams, RowParams)
    int hit = 0;
  };
  struct AddEntityModifierParams : RowParams {
    REFLECTED_STRUCT(AddEntityModifierParams, RowParams)
    std::string effectId;
    std::string entityConfigId;
    EntityPropertyFlag propertyFlag = EntityPropertyFlag::None;
    EntityType entityType = EntityType::None;
    int team = 0;
  };
  struct AddWeaponModifierParams : RowParams {
    REFLECTED_STRUCT(AddWeaponModifierParams, RowParams)
    std::string weaponId;
    List<std::string> weaponTypes;

    /// Picks the weapon named, else those of the types named, else all.
    const std::function<bool(const WeaponConfig&)>& GetPredicate();

   private:
    std::function<bool(const WeaponConfig&)> predicate_;
  };
  struct BonusDamageParams : AddWeaponModifierParams {
    REFLECTED_STRUCT(BonusDamageParams, AddWeaponModifierParams)
    float value = 0;
  };
  struct WeaponTypeDurabilityParams : RowParams {
    REFLECTED_STRUCT(WeaponTypeDurabilityParams, RowParams)
    List<std::string> weaponTypes;
    float value = 0;
  };
  struct WeaponOnHitActionParams : RowParams {
    REFLECTED_STRUCT(WeaponOnHitActionParams, RowParams)
    float probability = 0;
  };
  struct WeaponOnHitStatusEffectActionParams : WeaponOnHitActionParams {
    REFLECTED_STRUCT(WeaponOnHitStatusEffectActionParams, WeaponOnHitActionParams)
    WeaponOnHitStatusEffectTarget target = WeaponOnHitStatusEffectTarget::AttackTarget;
    std::string effectId;
  };

  const std::string& GetStackId() const { return stackId.empty() ? id : stackId; }
  /// These three are 0 without parameters.
  float value() const;
  float percentage() const;
  float radius() const;

  StatusEffectType effectType = StatusEffectType::None;
  StatusEffectConditionType applyConditionType = StatusEffectConditionType::None;
  StatusEffectConditionType unapplyConditionType = StatusEffectConditionType::None;
  StatusEffectConditionType endConditionType = StatusEffectConditionType::None;
  float duration = 0;
  std::string stackId;
  StatusEffectStackType stackType = StatusEffectStackType::CancelPrevious;
  EntityType targetingType = EntityType::None;
  EntityPropertyFlag targetingProperty = EntityPropertyFlag::None;
  EffectAffectingAreaType affectingAreaType = EffectAffectingAreaType::Self;
  EffectAffectingType affectingType = EffectAffectingType::None;
  EntityType affectingEntityType = EntityType::None;
  std::string tag;
};

}  // namespace tide
