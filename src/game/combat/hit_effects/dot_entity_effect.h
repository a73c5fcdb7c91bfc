#pragma once

#include "game/combat/hit_effects/entity_effect.h"

namespace tide {

class AttackerComponent;
class WeaponConfig;

class WeaponEntityEffectData : public EntityEffectData {
  REFLECTED(WeaponEntityEffectData, EntityEffectData)

 public:
  WeaponEntityEffectData() : EntityEffectData("WeaponEntityEffectData") {}
  Ref<WeaponConfig> weaponConfig() const;

  std::string weaponConfigId;
  std::string sourceEntityId;
  int sourceTeam = 0;
};

/// An area that damages what stands in it. It keeps its creator's friends and foes after the creator is gone.
class DOTEntityEffect : public EntityEffect<WeaponEntityEffectData, DOTEntityEffect> {
  REFLECTED(DOTEntityEffect, EntityEffect<WeaponEntityEffectData, DOTEntityEffect>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  void EffectAction() override;
  bool CanAttackTarget(Handle<Entity> target);

 protected:
  void OnWake() override;
  void ApplyData(const Ref<WeaponEntityEffectData>& record) override;

 private:
  Handle<AttackerComponent> attacker_;
  float radius_ = 0;
};

}  // namespace tide
