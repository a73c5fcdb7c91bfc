#pragma once

#include "game/world/areas/effect_aura.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

struct SurvivalTimeEventArgs;

/// A fire whose hit points are its fuel. While it burns it warms the heroes in its aura and lifts the fog.
class SurvivalCampfire : public RTSEntityBehavior, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(SurvivalCampfire, RTSEntityBehavior)

 public:
  /// Whether it burns.
  bool activated() const { return activated_; }
  void SetActivated(bool activated);

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// Shown while the fire burns.
  Handle<SceneObject> activateIndicator;
  Handle<EffectAura> effectAura;
  float temperature = 0;
  /// The fire burns above this, and burns down no further.
  float minHP = 1;

 private:
  void OnHealthChanged();
  void BurnDown(const SurvivalTimeEventArgs& tick);
  void OnAuraCrossed(const EffectAura::EntityAuraEventArgs& args);
  void UpdateVisibleState();

  bool activated_ = false;
  /// A hero is listed once for each count that this fire has given it.
  List<Handle<Entity>> warmedHeroes_;
};

}  // namespace tide
