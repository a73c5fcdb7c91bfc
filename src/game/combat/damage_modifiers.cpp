#include "game/combat/damage_modifiers.h"

#include "game/combat/attack_damage_info.h"
#include "game/data/combat/armor_config.h"

namespace tide {

void UnitArmorDamageModifier::ModifiyDamage(AttackDamageInfo& info) {
  // A row may name no armour at all, and then nothing scales its hits.
  if (info.attackType.empty() || !armorConfig) return;
  if (const float* multiplier = armorConfig->damageMultiplierLookup.Find(info.attackType)) {
    info.damage *= *multiplier;
  } else {
    Log::Error("Attack type {} not exist in armor table: {}", info.attackType, armorConfig->id);
  }
}

void BossArmorDamageModifier::ModifiyDamage(AttackDamageInfo& info) { info.damage *= mulitplier; }

}  // namespace tide
