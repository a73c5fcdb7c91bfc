#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

class EffectAura;
class EntityStatModifierCollection;

/// While it is held it keeps the heroes around it warm, and burns down by one durability a second.
class Lamp : public AttackerComponent {
  REFLECTED(Lamp, AttackerComponent)

 public:
  void InitWeapon() override;
  void OnEquipped() override;
  void OnUnequipped() override;

 protected:
  void OnWake() override;

 private:
  void Warm(Handle<Entity> visitor);
  void StopWarming(Handle<Entity> visitor);
  void BurnDown();

  Handle<EffectAura> aura_;
  /// The stats that carry this lamp's buff. A hero gets new ones with each life.
  Map<Handle<Entity>, Ref<EntityStatModifierCollection>> warmed_;
};

}  // namespace tide
