/*
 * Holds the data of one weapon row: targeting, damage, timing, status effects, animation and
 * model. The fields start from defaults and are public, so reflection and game code reach them
 * directly. The nested parameter structs derive from RowParams and hold settings for particular
 * sorts of weapon apart from the shared fields. References to other rows are kept as string ids,
 * and attackType is turned into an enum only when ParsedAttackType is called.
 */
#pragma once

#include "game/data/combat/effect_targeting.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/entities/entity_type.h"
#include "game/data/tables/static_game_config.h"

namespace tide {

/// A weapon: whom it hits, how hard and how often, and how it looks.
class WeaponConfig : public StaticGameConfig {
  // A field added below also needs a FIELD line in the REFLECT block of weapon_config.cpp, or
  // reflection does not know of it.
  REFLECTED(WeaponConfig, StaticGameConfig)

 public:
  struct DOTAuraParams : RowParams {
    REFLECTED_STRUCT(DOTAuraParams, RowParams)
    float radius = 0;
    float duration = 0;
    float interval = 0;
  };
  struct ElectricGunParams : RowParams {
    REFLECTED_STRUCT(ElectricGunParams, RowParams)
    int bounceCount = 0;
    float bounceRadius = 0;
  };
  struct ExplosionParams : RowParams {
    REFLECTED_STRUCT(ExplosionParams, RowParams)
    float radius = 0;
    int targetBonusDamage = 0;
  };
  struct LavaGunParams : RowParams {
    REFLECTED_STRUCT(LavaGunParams, RowParams)
    List<int> damageList;
  };
  struct MiniGunParams : RowParams {
    REFLECTED_STRUCT(MiniGunParams, RowParams)
    float launchInterval = 0;
    float warmupInterval = 0;
    float resetInterval = 0;
  };
  struct PierceGunParams : RowParams {
    REFLECTED_STRUCT(PierceGunParams, RowParams)
    float hitCountDamageModifier = 0;
  };
  struct ShotGunParams : RowParams {
    REFLECTED_STRUCT(ShotGunParams, RowParams)
    int count = 0;
    float angle = 0;
    float distanceOffset = 0;
  };
  struct SpecialAnimParams : RowParams {
    REFLECTED_STRUCT(SpecialAnimParams, RowParams)
    std::string idle;
    std::string walk;
  };
  struct TorchParams : RowParams {
    REFLECTED_STRUCT(TorchParams, RowParams)
    int radius = 0;
  };

  void Validate() const override;
  /// None for an empty attack type or one that names none.
  std::optional<AttackType> ParsedAttackType() const { return TryParseTo<AttackType>(attackType); }

  std::string weaponTemplate;
  std::string weaponModel;
  std::string damagingEffect;
  std::string assetId;
  std::string itemSpriteName;
  bool faceTargetAtStart = true;
  bool faceTargetAlways = false;
  // Targeting and affecting are two separate filters of three parts each: type, entity type and
  // property. Both start as Enemy with None for the other two, and a change to one leaves the
  // other as it was.
  EffectTargetingType targetingType = EffectTargetingType::Enemy;
  EntityType targetingEntityType = EntityType::None;
  EntityPropertyFlag targetingProperty = EntityPropertyFlag::None;
  EffectAffectingType affectingType = EffectAffectingType::Enemy;
  EntityType affectingEntityType = EntityType::None;
  EntityPropertyFlag affectingProperty = EntityPropertyFlag::None;
  float damage = 0;
  // Changes the unit of damage above, so the two have to be edited together.
  WeaponDamageType damageType = WeaponDamageType::Flat;
  /// The length of one attack.
  float attackInterval = 0;
  /// The moments within an attack at which it strikes.
  List<float> damageTiming;
  /// The pause between attacks.
  float cooldownInterval = 0;
  float range = 0;
  List<std::string> statusEffectIds;
  List<std::string> userStatusEffectIds;
  bool removeStatusEffectWhenUnequip = false;
  // Holds the spelling of an AttackType member, such as `normal`. The parsed value is not stored,
  // so each ParsedAttackType call reads this text again.
  std::string attackType;
  std::string weaponType;
  List<std::string> attackAnim;
  List<std::string> attackIdleAnim;
  /// -1 for a weapon that never breaks.
  float durability = 0;
  bool isDefault = false;
  List<std::string> colliderNames;
  float colliderRadius = 0;
  // Starts at 1, the neutral factor, where 0 would cancel the speed it multiplies.
  float speedMultiplier = 1;
  /// On the damage that its holder takes.
  float damageMultiplier = 1;
  AttackInterruptType attackInterruptType = AttackInterruptType::Always;
  float projectileSpeed = 10;
  int priority = 0;
  WeaponModelPosition modelPos = WeaponModelPosition::None;
};

}  // namespace tide
