#pragma once

#include "game/data/entities/entity_config.h"
#include "game/world/areas/effect_aura.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class Timer;

/// A facility that does something for the friendly heroes in its aura.
class HeroStation : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(HeroStation, RTSEntityBehavior)

 public:
  bool CanApplyTo(Handle<Entity> other) const;

  Handle<EffectAura> effectAura;

 protected:
  void OnWake() override;
  void SpreadAura(float radius);
};

/// Heals at a fixed interval.
class HealingStation : public HeroStation, public IEntityDisappearingListener {
  REFLECTED(HealingStation, HeroStation)

 public:
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;
  void ExecuteHealingEffect();

 private:
  Ref<EntityConfig::HealingStationParams> parameters_;
  Ref<Timer> timer_;
};

/// Raises the damage of heroes for as long as they stay.
class PowerStation : public HeroStation {
  REFLECTED(PowerStation, HeroStation)

 public:
  void OnEntityCreated() override;

 protected:
  void OnWake() override;

 private:
  void OnAuraCrossed(const EffectAura::EntityAuraEventArgs& args);

  Ref<EntityConfig::PowerStationParams> parameters_;
};

}  // namespace tide
